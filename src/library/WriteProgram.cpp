#include "library/WriteProgram.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "base/UiFonts.h"
#include "controls/NameFields.h"
#include "library/CatLabel.h"
#include "lists/List_BoxClass.h"
#include "lists/List_Module.h"
#include "lists/RowLayouts.h"
#include "midi/DUMP_Class.h"
#include "program/ProgramServices.h"
#include "state/ProgramNumber.h"

namespace vx {

namespace {

constexpr int kPanelWidth = 409;
constexpr std::int64_t kCategoryCount = 9;

QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}

} // namespace

QLabel* WritePanel::makePanelLabel(PanelLabel which, const QString& text, QRgb colour, bool bold)
{
    QRect place;
    switch (which) {
    case PanelLabel::Name: place = QRect(20, 4, 70, 16); break;
    case PanelLabel::CategoryCaption: place = QRect(20, 29, 115, 22); break;
    case PanelLabel::Category: place = QRect(155, 29, 155, 22); break;
    case PanelLabel::Destination: place = QRect(20, 61, 72, 15); break;
    }
    QFont font = helveticaFont(12);
    font.setBold(bold);
    auto* l = new QLabel(text, this);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(pal);
    return l;
}

// ---- WriteProgContainer ----------------------------------------------------------

WriteProgContainer::WriteProgContainer(WriteProgramServices services, QWidget* parent)
    : WritePanel(parent), m_services(std::move(services))
{
    resize(414, 488);
    Label3 = makePanelLabel(PanelLabel::Name, QStringLiteral("New Name:"), 0xF4F4F4);
    sper = new QLineEdit(this);
    sper->setGeometry(100, 0, 288, 24);
    sper->setFont(bold(helveticaFont(14)));
    sper->setToolTip(QStringLiteral("Enter new patch name here"));
    keepProgramNameField(*sper);
    sper->setStyleSheet(QStringLiteral("QLineEdit { color: #F5F5F5; background: #0C0C0C; border: 1px solid #5A5A5A; }"));
    Categ11 = makePanelLabel(PanelLabel::CategoryCaption, QStringLiteral("Program Category:"), 0xF4F4F4);
    Categ = makePanelLabel(PanelLabel::Category, QStringLiteral("Category"), 0xFF9200, true);
    Categ->setCursor(Qt::PointingHandCursor);
    Categ->installEventFilter(this);
    Label1 = makePanelLabel(PanelLabel::Destination, QStringLiteral("Destination:"), 0xF4F4F4);

    BNK_LIST = new List_BoxClass(*m_services.painter, 2, this);
    BNK_LIST->setGeometry(100, 60, 288, 70);
    BNK_LIST->setColumnWidth(0, 38);
    BNK_LIST->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BNK_LIST->setSelectionMode(QAbstractItemView::SingleSelection);

    PRG_LIST = new List_BoxClass(*m_services.painter, 3, this);
    PRG_LIST->setGeometry(20, 130, 368, 376);
    PRG_LIST->setColumnWidth(0, 60);
    PRG_LIST->setColumnWidth(1, 170);
    PRG_LIST->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PRG_LIST->setSelectionMode(QAbstractItemView::SingleSelection);
    for (List_BoxClass* list : {BNK_LIST, PRG_LIST}) {
        list->setFrameStyle(QFrame::Box | QFrame::Plain);
        list->setLineWidth(1);
    }

    connect(PRG_LIST, &QTreeWidget::itemSelectionChanged, this, &WriteProgContainer::PRG_LIST_Change);
    connect(BNK_LIST, &QTreeWidget::itemSelectionChanged, this, &WriteProgContainer::BNK_LIST_Change);
    Populate();
    resizeMe();
}

void WriteProgContainer::Populate()
{
    const ProgramParts app = *m_services.program;
    PRG_LIST->ResetTheList();
    BNK_LIST->ResetTheList();
    for (std::int64_t b = 0; b < 3; ++b)
        BNK_LIST->Add_Item(QString::number(b + 1), 0)->setText(1, latin1Text(List_Module::Bank_Name_Short(b)));
    for (std::int64_t i = 0; i < kBankProgramCount; ++i) {
        const VX_Program& p = app.bank.EVL_PROG[static_cast<std::size_t>(i)];
        QTreeWidgetItem* row = PRG_LIST->Add_Item(latin1Text(Declaration_Module::FormatPrg(i)), 0);
        row->setText(1, latin1Text(p.Name()));
        row->setText(2, latin1Text(Cat_Label(p.category(), app.synth.VX_ARC)));
    }
    PRG_LIST->setListIndex(static_cast<int>(app.editor.CUR_PRG));
    Block = true;
    BNK_LIST->setListIndex(static_cast<int>(app.editor.CUR_PRG / 100));
    Block = false;
}

void WriteProgContainer::fillForWrite()
{
    const ProgramParts app = *m_services.program;
    sper->setText(latin1Text(app.editor.EVL_EDIT.trimName()));
    const std::int64_t category = app.editor.EVL_EDIT.category();
    setCategory(category, latin1Text(Cat_Label(category, app.synth.VX_ARC)));
    PRG_LIST->setListIndex(static_cast<int>(app.editor.CUR_PRG));
    if (QTreeWidgetItem* item = PRG_LIST->topLevelItem(static_cast<int>(app.editor.CUR_PRG)))
        PRG_LIST->scrollToItem(item);
}

void WriteProgContainer::setCategory(std::int64_t category, const QString& caption)
{
    categX = category;
    Categ->setText(caption);
}

void WriteProgContainer::PRG_LIST_Change()
{
    const int r = PRG_LIST->ListIndex();
    if (r < 0)
        return;
    Block = true;
    BNK_LIST->setListIndex(r / 100);
    Block = false;
}

void WriteProgContainer::BNK_LIST_Change()
{
    if (Block)
        return;
    const int b = BNK_LIST->ListIndex();
    if (b < 0)
        return;
    PRG_LIST->scrollRowToTop(b * 100);
}

bool WriteProgContainer::action()
{
    const std::int64_t r = PRG_LIST->ListIndex();
    if (r < 0 || r >= kBankProgramCount)
        return false;
    ProgramParts app = *m_services.program;
    app.editor.EVL_EDIT.SetNameText(sper->text().toLatin1().toStdString());
    app.editor.EVL_EDIT.SetCat(categX);
    if (!m_services.queue || !m_services.queue->writeOne(app.editor.EVL_EDIT, r, true))
        return false;
    m_services.display->UpdateBanks(true);
    m_services.display->Display_Sound(app.editor.EVL_EDIT);
    return true;
}

void WriteProgContainer::resizeMe()
{
    constexpr int h = List_BoxClass::kRowHeight;
    BNK_LIST->resize(BNK_LIST->width(), 3 * h + 4);
    const int top = BNK_LIST->y() + BNK_LIST->height();
    const int rows = std::max(0, (height() - top - 6) / h);
    PRG_LIST->setGeometry(PRG_LIST->x(), top, PRG_LIST->width(), rows * h + 2);
}

void WriteProgContainer::resizeEvent(QResizeEvent* event)
{
    WritePanel::resizeEvent(event);
    resizeMe();
}

bool WriteProgContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Categ && event->type() == QEvent::MouseButtonPress) {
        if (onCategoryClicked)
            onCategoryClicked();
        return true;
    }
    return WritePanel::eventFilter(watched, event);
}

// ---- writesnd ------------------------------------------------------------------

writesnd::writesnd(WriteProgramServices services, bool& writeType, std::function<WritePanel*(QWidget*)> phantomPanel,
                   QWidget* parent)
    : QDialog(parent), m_services(std::move(services)), m_writeType(writeType)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    resize(kWidth, kHeight);
    setMinimumSize(500, 290);
    setMaximumSize(560, 32000);

    auto button = [this](const QString& caption, QRect place) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(place);
        b->setFont(helveticaFont(12));
        b->setAutoDefault(false);
        return b;
    };
    But_BANKS = button(QStringLiteral("BANKS"), {20, 4, 86, 22});
    But_PHANTOM = button(QStringLiteral("PHANTOM"), {112, 4, 86, 22});
    scl = button(QStringLiteral("Cancel"), {467, 31, 85, 22});
    oks = button(QStringLiteral("OK"), {466, 65, 86, 22});
    oks->setDefault(true);

    WriteProg = new WriteProgContainer(m_services, this);
    WriteProg->resize(kPanelWidth, 488);
    WriteProg->hide();
    WriteProg->onCategoryClicked = [this] { PopCatMenu(); };
    if (phantomPanel)
        WritePhan = phantomPanel(this);
    if (WritePhan) {
        WritePhan->resize(kPanelWidth, 488);
        WritePhan->hide();
        WritePhan->onCategoryClicked = [this] { PopCatMenu(); };
    } else {
        // No phantom banks to write to yet: the mode cannot be chosen.
        But_PHANTOM->setEnabled(false);
        m_writeType = false;
    }

    TimerResize.setSingleShot(true);
    TimerResize.setInterval(100);
    TimerClose.setSingleShot(true);
    TimerClose.setInterval(200);
    connect(&TimerResize, &QTimer::timeout, this, &writesnd::ResizeMe);
    connect(&TimerClose, &QTimer::timeout, this, &QDialog::close);
    connect(But_BANKS, &QPushButton::clicked, this, [this] { set_Type(false); });
    connect(But_PHANTOM, &QPushButton::clicked, this, [this] { set_Type(true); });
    connect(oks, &QPushButton::clicked, this, &writesnd::oks_Action);
    connect(scl, &QPushButton::clicked, this, &writesnd::scl_Action);
    set_Type(m_writeType);
}

void writesnd::set_Type(bool phantom)
{
    phantom = phantom && WritePhan;
    m_writeType = phantom;
    setWindowTitle(phantom ? QStringLiteral("Write Program to Phantom Banks")
                           : QStringLiteral("Write Program to Vortalux"));
    WriteProg->move(phantom ? -2000 : 0, kPanelTop);
    WriteProg->setVisible(!phantom);
    if (WritePhan) {
        WritePhan->move(phantom ? 0 : -2000, kPanelTop);
        WritePhan->setVisible(phantom);
    }
}

void writesnd::ResizeMe()
{
    const int h = height() - WriteProg->y();
    WriteProg->resize(WriteProg->width(), h);
    WriteProg->resizeMe();
    if (WritePhan) {
        WritePhan->resize(WritePhan->width(), h);
        WritePhan->resizeMe();
    }
}

void writesnd::fillForWrite()
{
    set_Type(m_writeType);
    WriteProg->fillForWrite();
    if (WritePhan)
        WritePhan->fillForWrite();
}

void writesnd::PopCatMenu()
{
    const bool arc = m_services.program->synth.VX_ARC;
    std::vector<std::string> labels;
    for (std::int64_t c = 0; c < kCategoryCount; ++c)
        labels.push_back(Cat_Label(c, arc));
    const std::int64_t chosen = popUpTexts(m_services.popups, labels, MenuPlace::mouse());
    if (chosen < 0 || chosen >= kCategoryCount)
        return;
    const QString caption = latin1Text(Cat_Label(chosen, arc));
    WriteProg->setCategory(chosen, caption);
    if (WritePhan)
        WritePhan->setCategory(chosen, caption);
}

void writesnd::oks_Action()
{
    if (!m_writeType) {
        WriteProg->action();
        close();
        return;
    }
    if (!WritePhan || !m_services.program)
        return;
    EditorState& editor = m_services.program->editor;
    const VX_Program before = editor.EVL_EDIT;
    if (!WritePhan->action())
        return;
    // The edit program took the name and category typed: the editor shows
    // them now, as after a write to the bank, and the synthesizer's edit
    // buffer takes them too, so that what it answers later is what the
    // editor shows.
    if (editor.EVL_EDIT != before && m_services.sender && m_services.display)
        editor.sendEdit(editor.EVL_EDIT, true, dumpRoute(m_services.program->synth, m_services.program->engine, *m_services.sender),
                        *m_services.display);
    else if (m_services.display)
        m_services.display->Display_Sound(editor.EVL_EDIT);
    close();
}

void writesnd::scl_Action()
{
    close();
}

void writesnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(0x0A0A0A));
}

void writesnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeMe();
}

void writesnd::keyPressEvent(QKeyEvent* event)
{
    // Notes first; the dialog's own keys (Escape, Return) still act after.
    if (m_services.playKey && !event->text().isEmpty())
        m_services.playKey(event->text());
    QDialog::keyPressEvent(event);
}

void writesnd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    TimerResize.start();
}

// ---- WriteProgramWindows ----------------------------------------------------------

WriteProgramWindows::WriteProgramWindows(WriteProgramServices services, QWidget* parent)
    : m_services(std::move(services))
    , m_parent(parent)
    , m_slot([this] { return new writesnd(m_services, WRITE_TYPE, m_phantomPanel, m_parent); })
{
}

WriteProgramWindows::~WriteProgramWindows() = default;

void WriteProgramWindows::showWriteProgram()
{
    writesnd& dialog = m_slot.get();
    dialog.fillForWrite();
    showInFront(dialog);
}

void WriteProgramWindows::startCloseTimer()
{
    // The device write selects its slot itself; an acknowledgement only closes
    // a dialog still waiting for it.
    if (writesnd* dialog = m_slot.window())
        dialog->TimerClose.start();
}

} // namespace vx
