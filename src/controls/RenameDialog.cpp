#include "controls/RenameDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include "base/UiFonts.h"
#include "controls/NameFields.h"
#include "library/CatLabel.h"
#include "program/VX_Program.h"

namespace vx {

QString trimmedProgramName(const std::string& name)
{
    const std::string printable = VX_Program::printableName(name);
    return latin1Text(printable).trimmed();
}

RenameWindows::RenameWindows(RenameHost& host, QWidget* parent)
    : m_slot([&host, parent] { return new renwin(host, parent); })
{
}

renwin& RenameWindows::open()
{
    if (renwin* open = m_slot.window())
        return *open;
    return m_slot.show();
}

renwin::renwin(RenameHost& host, QWidget* parent)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(QStringLiteral("Rename "));
    setFixedSize(kWidth, kHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(71, 68, 69, 22);
    PushButton1->setFont(helveticaFont(11));
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("OK"), this);
    PushButton2->setGeometry(152, 68, 69, 22);
    PushButton2->setFont(helveticaFont(11));
    PushButton2->setDefault(true);

    EText = new QLineEdit(this);
    EText->setGeometry(42, 14, 209, 23);
    EText->setFont(systemFont(12));
    keepProgramNameField(*EText);

    Categ1 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ1->setGeometry(40, 40, 111, 20);
    Categ1->setFont(systemFont(12));
    Categ = new QLabel(QStringLiteral("Category"), this);
    Categ->setGeometry(163, 40, 108, 20);
    Categ->setFont(systemFont(12, true));
    // Dark blue on a light dialog; the labels' own colour on a dark one.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QPalette labelColours = Categ->palette();
    labelColours.setColor(QPalette::WindowText, dark ? palette().color(QPalette::WindowText) : QColor(0, 0, 0x40));
    Categ->setPalette(labelColours);
    Categ->installEventFilter(this);
    Categ1->installEventFilter(this);

    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, EText);
    connect(PushButton1, &QPushButton::clicked, this, &renwin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &renwin::PushButton2_Action);
}

bool renwin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        PopCatMenu();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void renwin::fillName(const std::string& name)
{
    EText->setText(trimmedProgramName(name).left(kNameLength));
    EText->setFocus();
    EText->selectAll(); // typing replaces the name
}

void renwin::showCategory(std::int64_t category)
{
    const std::string label = Cat_Label(category, m_host.isArc());
    Categ->setText(latin1Text(label));
}

void renwin::Set_Rename(VX_Program& program, std::int64_t bank, std::int64_t position, const QString& mode)
{
    Typex = mode;
    BankX = bank;
    ProgX = position;
    categX = program.category();
    fillName(program.Name());
    showCategory(categX);
    Categ->setVisible(mode != QLatin1String("LL"));
}

void renwin::Set_RenameLib(std::int64_t category, std::int64_t index, const QString& mode)
{
    Typex = mode;
    BankX = category;
    ProgX = index;
    categX = category;
    fillName(m_host.libraryName(category, index).value_or(std::string()));
    Categ1->hide();
    Categ->hide();
}

void renwin::Set_RenamePhan(std::int64_t slot)
{
    Typex = QStringLiteral("PHAN");
    ProgX = slot;
    std::optional<VX_Program> program = m_host.phantomProgram(slot);
    categX = program ? program->category() : 0;
    fillName(program ? program->Name() : std::string());
    Categ1->hide();
    Categ->hide();
}

void renwin::Set_List_Program_Rename(RenameList& list, std::int64_t row)
{
    LPC = &list;
    ProgX = row;
    VX_Program* program = list.programAt(row);
    categX = program != nullptr ? program->category() : 0;
    Typex = QStringLiteral("ProgList");
    fillName(program != nullptr ? program->Name() : std::string());
    showCategory(categX);
    Categ->show();
}

void renwin::PushButton2_Action()
{
    const std::string name = VX_Program::printableName(EText->text().toLatin1().toStdString());
    if (Typex == QLatin1String("ProgList")) {
        VX_Program* program = LPC != nullptr ? LPC->programAt(ProgX) : nullptr;
        if (program != nullptr) {
            program->SetNameText(name);
            program->SetCat(categX);
            LPC->RefreshMe();
        }
    } else if (Typex == QLatin1String("ED") || Typex == QLatin1String("BN") || Typex == QLatin1String("SN")
               || Typex == QLatin1String("LL") || Typex == QLatin1String("PHAN")) {
        m_host.applyRename({Typex.toStdString(), BankX, ProgX, name, categX});
    }
    close();
}

void renwin::PushButton1_Action()
{
    close();
}

void renwin::PopCatMenu()
{
    // Text c is category c, 0-8.
    std::vector<std::string> labels;
    for (std::int64_t c = 0; c <= 8; ++c)
        labels.push_back(Cat_Label(c, m_host.isArc()));
    const std::int64_t chosen = popUpTexts(m_host.popups(), labels, MenuPlace::mouse());
    if (chosen < 0)
        return;
    categX = chosen;
    showCategory(categX);
}

} // namespace vx
