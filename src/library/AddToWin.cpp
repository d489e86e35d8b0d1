#include "library/AddToWin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/T48FunctionsModule.h"
#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/NameFields.h"
#include "controls/RenameDialog.h"
#include "library/CatLabel.h"
#include "lists/LibraryCommands.h"

namespace vx {

namespace {

constexpr QRgb kCategoryColour = 0x000040;

} // namespace

AddToWin::AddToWin(AddToWinServices services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    // Floating above the editor, no close or zoom button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);

    SText = new QLabel(QStringLiteral("Add To Librarian:"), this);
    SText->setGeometry(42, 8, 209, 20);
    fitFont(*SText, 12, false);

    EText = new QLineEdit(this);
    EText->setGeometry(42, 29, 209, 23);
    EText->setFont(systemFont(12));
    keepProgramNameField(*EText);

    Categ1 = new QLabel(QStringLiteral("Program Category:"), this);
    Categ1->setGeometry(40, 55, 111, 20);
    fitFont(*Categ1, 12, false);
    Categ = new QLabel(this);
    Categ->setGeometry(163, 55, 108, 20);
    Categ->setFont(systemFont(12, true));
    // Dark blue on a light window; the window's own text colour on a dark one.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QPalette colours = Categ->palette();
    colours.setColor(QPalette::WindowText, dark ? palette().color(QPalette::WindowText) : QColor(kCategoryColour));
    Categ->setPalette(colours);
    Categ->installEventFilter(this);
    Categ1->installEventFilter(this);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setGeometry(71, 83, 69, 22);
    PushButton1->setFont(helveticaFont(11));
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("OK"), this);
    PushButton2->setGeometry(152, 83, 69, 22);
    PushButton2->setFont(helveticaFont(11));
    PushButton2->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &AddToWin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AddToWin::PushButton2_Action);
}

void AddToWin::AddToLib(const VX_Program& program)
{
    prepare(program, QStringLiteral("Add To Librarian:"));
}

void AddToWin::AddToSnap(const VX_Program& program)
{
    prepare(program, QStringLiteral("Add Program Snap Shot:"));
}

void AddToWin::prepare(const VX_Program& program, const QString& caption)
{
    ATL = VX_Program();
    if (program.Data)
        ATL.SetData(*program.Data);
    TypeX = 0;
    SText->setText(caption);
    categX = ATL.Cat();
    EText->setText(trimmedProgramName(ATL.Name()).left(static_cast<int>(kProgramNameLength)));
    showCategory();
    T48FunctionsModule::CenterWithSize(*this);
    EText->setFocus();
    EText->selectAll();
}

void AddToWin::showCategory()
{
    const bool arc = m_services.synth && m_services.synth->VX_ARC;
    Categ->setText(latin1Text(Cat_Label(categX, arc)));
}

void AddToWin::PopCatAP()
{
    const std::int64_t chosen = pop_Category(m_services.popups, m_services.synth && m_services.synth->VX_ARC);
    if (chosen < 0)
        return;
    categX = chosen;
    showCategory();
}

void AddToWin::PushButton1_Action()
{
    close();
}

void AddToWin::PushButton2_Action()
{
    // The name as typed (leading blanks kept), cut or padded to 12 characters.
    ATL.SetNameText(EText->text().toStdString());
    ATL.SetCat(categX);
    if (TypeX == 0 && ATL.hasWholeRecord()) {
        if (m_services.referBankManager)
            m_services.referBankManager();
        if (m_services.library)
            m_services.library->fun_Add_Program(*ATL.Data, categX);
    }
    close();
}

bool AddToWin::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Categ || watched == Categ1) && event->type() == QEvent::MouseButtonPress) {
        PopCatAP();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AddToWin::keyPressEvent(QKeyEvent* event)
{
    // Escape is Cancel: nothing is filed. Return presses OK.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        PushButton1_Action();
        return;
    }
    QDialog::keyPressEvent(event);
}

AddToWindows::AddToWindows(AddToWinServices services, QWidget* parent)
    : m_slot([services, parent] { return new AddToWin(services, parent); })
{
}

void AddToWindows::AddToLib(const VX_Program& program)
{
    AddToWin& dialog = m_slot.show();
    dialog.AddToLib(program);
}

} // namespace vx
