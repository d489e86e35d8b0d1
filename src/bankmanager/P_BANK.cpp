#include "bankmanager/P_BANK.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "state/ListsState.h"
#include "state/SessionState.h"
#include "state/WindowFlags.h"
#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/FixedLayout.h"
#include "controls/LedChecks.h"
#include "controls/PictureButtons.h"
#include "controls/QvzBut.h"
#include "library/CatLabel.h"
#include "library/LibraryWindows.h"
#include "lists/DragCarrier.h"
#include "params/ModelSelect.h"

namespace vx {

namespace {

// Where each control stands when the window is made (content pixels). The
// opening moves the arrows, the category boxes, the add button and the
// library list next to the bank list (placeOpenedControls).
constexpr QRect kLibGridPlace{686, 70, 341, 291};
constexpr QRect kPrgGridPlace{6, 138, 308, 382};
constexpr int kRangeButtonTop = 44;
constexpr int kCommandRowTop = 3;
constexpr int kBankButtonHeight = 18;
constexpr QRect kAutoBLDPlace{9, 24, 130, 16};
constexpr QRect kAutoLAAPlace{689, 26, 116, 16};
constexpr QRect kArrowToLibPlace{405, 138, 34, 141};
constexpr QRect kArrowToBankPlace{405, 290, 34, 141};
constexpr QRect kCurCLabPlace{714, 44, 354, 20};
constexpr QRect kNotifyTPlace{485, 24, 172, 14};
constexpr const char* kNoNotice = "-";
constexpr QRect kCatArrPlace{9, 117, 12, 12};
constexpr int kCatButTop = 79;
constexpr int kCatButWidth = 28;
constexpr int kCatButHeight = 50;
constexpr int kCatButLeft = 28;
constexpr int kCatButPitch = 34;
constexpr int kCatBoxWidth = 100;
constexpr int kCatBoxHeight = 20;
constexpr std::array<QPoint, P_BANK::kCategoryBoxes> kCatBoxPlaces{
    {{485, 61}, {485, 87}, {485, 109}, {485, 131}, {485, 151}, {498, 177}, {498, 198}, {498, 220}, {498, 242}}};
// Between the category boxes once the window has opened.
constexpr int kCatBoxPitch = 34;
constexpr QRgb kBuiltBackground = 0x0F0F0F;
constexpr QRgb kOpenedBackground = 0x282828;

// The boxes were drawn for a narrower font: a caption that would touch the
// button's edges is drawn a pixel or two smaller.
void fitCaption(QvzBut& button)
{
    constexpr int kMargin = 6;
    constexpr int kSmallest = 9;
    while (button.FontSize > kSmallest
           && QFontMetrics(button.captionFont()).horizontalAdvance(button.Caption) > button.width() - kMargin)
        --button.FontSize;
}

void setBackground(QWidget& widget, QRgb colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget.setPalette(palette);
}

} // namespace

// The library list asks the window what it shows and tells it when the
// library changed.
class P_BANK::LibraryOwner final : public LibraryListOwner {
public:
    explicit LibraryOwner(P_BANK& window) : m_window(window) {}
    bool isAUTO() override { return m_window.m_AutoLAA && m_window.m_AutoLAA->Value; }
    std::int64_t getParentHeight() override { return m_window.m_content->height(); }
    void ChangeCategory() override { m_window.DISPLAY_CATS(); }
    std::int64_t getCurProgram() override
    {
        const std::int64_t row = m_window.m_PrgGrid->ListIndex();
        return row < 0 ? -1 : m_window.m_PrgGrid->get_ITEM(row);
    }

private:
    P_BANK& m_window;
};

P_BANK::P_BANK(BankManagerServices services, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)), m_libraryOwner(std::make_unique<LibraryOwner>(*this))
{
    Layout();
    CreateControls();
}

P_BANK::~P_BANK()
{
    // The list goes with the window; it must not ask a gone owner.
    if (m_LibGrid)
        m_LibGrid->setOwner(nullptr);
}

void P_BANK::Layout()
{
    setWindowTitle(QStringLiteral("Program Bank Manager"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    m_content = new QWidget(this);
    m_content->setAutoFillBackground(false);
    setCentralWidget(m_content);
    setBackground(*this, kBuiltBackground);
    setAutoFillBackground(true);
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
}

void P_BANK::installMenuBar(QMenuBar* bar)
{
    if (!bar)
        return;
    // The content keeps its size: the window grows by the bar.
    const QSize area(width(), height() - barHeight());
    setMenuBar(bar);
    resize(area.width(), area.height() + barHeight());
    ResizeMe();
}

QvzBut* P_BANK::makeBankButton(const QString& caption, const QRect& place)
{
    auto* button = new QvzBut(*m_services.art, m_content);
    button->setGeometry(place);
    // Until it opens every button reads the same; its opening names it.
    button->SetCaption(QStringLiteral("BANKS"));
    connect(button, &QvzBut::OpenMe, button, [button, caption] {
        button->SetMe(QString(), QvzBut::kNoCommand, QvzBut::kStyleSlices18);
        button->SetCaption(caption);
        fitCaption(*button);
    });
    return button;
}

void P_BANK::CreateControls()
{
    // Made in tab order: library list, bank list, range and bank buttons,
    // library buttons, check boxes, arrows, label, boxes, note, category
    // buttons, view arrow.
    createLibraryControls();
    createBankControls();
    createTransferControls();
    QWidget* previous = nullptr;
    for (QWidget* w : m_content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (previous && w->focusPolicy() != Qt::NoFocus)
            setTabOrder(previous, w);
        if (w->focusPolicy() != Qt::NoFocus)
            previous = w;
    }
}

void P_BANK::createLibraryControls()
{
    m_LibGrid = m_services.library->makeList(m_content);
    m_LibGrid->setGeometry(kLibGridPlace);
    m_LibGrid->setFont(systemFont(13));
    m_LibGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_LibGrid->setLineWidth(1);
    m_LibGrid->setOwner(m_libraryOwner.get());

    m_PrgGrid = new ListBox_Prog_Class(m_services.bankList, std::string(DragTags::kBank), m_content);
    m_PrgGrid->setGeometry(kPrgGridPlace);
    m_PrgGrid->setFont(systemFont(13));
    m_PrgGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_PrgGrid->setLineWidth(1);
    connect(m_PrgGrid, &ListBox_Prog_Class::Action, this, [this](qint64 n) { PrgGrid_Action(n); });
}

void P_BANK::createBankControls()
{
    static const char* const rangeCaptions[kRangeButtons] = {"F: 001-100", "F: 101-200", "U: 201-300"};
    for (int i = 0; i < kRangeButtons; ++i) {
        QvzBut* button = makeBankButton(QString::fromLatin1(rangeCaptions[i]),
                                        QRect(84 + 78 * i, kRangeButtonTop, 74, kBankButtonHeight));
        button->ControlIndex = i;
        connect(button, &QvzBut::Changed, this, [this, i] { ButB_Changed(i); });
        m_ButB[static_cast<std::size_t>(i)] = button;
    }
    m_ButALL = makeBankButton(QStringLiteral("ALL: 001-300"), QRect(6, kRangeButtonTop, 74, kBankButtonHeight));
    connect(m_ButALL, &QvzBut::Changed, this, [this] { ButALL_Changed(); });

    m_but_Bank_LOAD = makeBankButton(QStringLiteral("LOAD"), QRect(6, kCommandRowTop, 60, kBankButtonHeight));
    connect(m_but_Bank_LOAD, &QvzBut::Changed, this, [this] { Bank_LoadUserBank(); });
    m_but_Bank_SAVE = makeBankButton(QStringLiteral("SAVE"), QRect(70, kCommandRowTop, 60, kBankButtonHeight));
    connect(m_but_Bank_SAVE, &QvzBut::Changed, this, [this] { Bank_SaveUserBank(); });
    m_but_Bank_REC = makeBankButton(QStringLiteral("RECEIVE"), QRect(134, kCommandRowTop, 60, kBankButtonHeight));
    connect(m_but_Bank_REC, &QvzBut::Changed, this, [this] { but_Bank_REC_Changed(); });
    m_but_Bank_TRAN = makeBankButton(QStringLiteral("TRANSMIT"), QRect(198, kCommandRowTop, 60, kBankButtonHeight));
    connect(m_but_Bank_TRAN, &QvzBut::Changed, this, [this] { but_Bank_TRAN_Changed(); });

    m_but_Lib_LOAD = makeBankButton(QStringLiteral("LOAD"), QRect(738, kCommandRowTop, 56, kBankButtonHeight));
    connect(m_but_Lib_LOAD, &QvzBut::Changed, this, [this] { Librarian_Load(); });
    m_but_Lib_AddCur =
        makeBankButton(QStringLiteral("ADD CURRENT PROGRAM"), QRect(515, kCommandRowTop, 140, kBankButtonHeight));
    connect(m_but_Lib_AddCur, &QvzBut::Changed, this, [this] { Librarian_AddCurrentProgram(); });
    m_but_Lib_NEW = makeBankButton(QStringLiteral("NEW"), QRect(677, kCommandRowTop, 56, kBankButtonHeight));
    connect(m_but_Lib_NEW, &QvzBut::Changed, this, [this] { Librarian_New(); });
    m_PushEdL = makeBankButton(QStringLiteral("EDIT"), QRect(919, kCommandRowTop, 56, kBankButtonHeight));
    m_PushEdL->setToolTip(QStringLiteral("Edit Program from Library"));
    connect(m_PushEdL, &QvzBut::Changed, this, [this] { PushEdL_Changed(); });
    m_PushEdB = makeBankButton(QStringLiteral("EDIT"), QRect(326, kCommandRowTop, 60, kBankButtonHeight));
    m_PushEdB->setToolTip(QStringLiteral("Edit Program from the Bank"));
    connect(m_PushEdB, &QvzBut::Changed, this, [this] { Bank_EditProgramFromBank(); });
    m_but_Lib_SAVE = makeBankButton(QStringLiteral("SAVE"), QRect(799, kCommandRowTop, 56, kBankButtonHeight));
    connect(m_but_Lib_SAVE, &QvzBut::Changed, this, [this] { Librarian_Save(); });
    m_but_Lib_IMPORT = makeBankButton(QStringLiteral("IMPORT"), QRect(859, kCommandRowTop, 56, kBankButtonHeight));
    connect(m_but_Lib_IMPORT, &QvzBut::Changed, this, [this] { Librarian_LoadFile(); });
}

void P_BANK::createTransferControls()
{
    const bool* org = &m_services.program->synth.VX_ORG;
    auto makeCheck = [&](const QRect& place, const QString& caption, const QString& tip) {
        auto* check = new LedCheckClassLb(*m_services.art, m_content);
        check->setGeometry(place);
        check->setModelFlag(org);
        check->setToolTip(tip);
        connect(check, &LedCheckClassLb::OpenMe, check, [check, caption] {
            check->fcolor = QColor::fromRgb(0x101010);
            check->Caption = caption;
            check->tSize = 10;
            check->update();
        });
        return check;
    };
    m_AutoBLD = makeCheck(kAutoBLDPlace, QStringLiteral("Use Loaded Data"),
                          QStringLiteral("If enabled, selected programs in the bank will be automatically sent to "
                                         "the edit buffer instead of changing programs in the bank."));
    m_AutoLAA = makeCheck(kAutoLAAPlace, QStringLiteral("Auto Audition"),
                          QStringLiteral("If enabled, selected library programs will be sent to automatically to "
                                         "the edit buffer."));
    connect(m_AutoLAA, &LedToggle::Clicked, this, [this] { AutoLAA_Clicked(); });

    m_but_ARROW_toLib = new ArrowButton(*m_services.art, m_content);
    m_but_ARROW_toLib->setGeometry(kArrowToLibPlace);
    m_but_ARROW_toLib->Facing = 1;
    connect(m_but_ARROW_toLib, &ArrowButton::Action, this, [this] { but_ARROW_toLib_Action(); });
    m_but_ARROW_toBank = new ArrowButton(*m_services.art, m_content);
    m_but_ARROW_toBank->setGeometry(kArrowToBankPlace);
    m_but_ARROW_toBank->Facing = 0;
    connect(m_but_ARROW_toBank, &ArrowButton::Action, this, [this] { but_ARROW_toBank_Action(); });

    m_CurCLab = makeLabel(m_content, QStringLiteral("-"), kCurCLabPlace, 16, 0x070707, Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = m_CurCLab->font();
    bold.setBold(true);
    m_CurCLab->setFont(bold);

    for (int i = 0; i < kCategoryBoxes; ++i) {
        const QRect place(kCatBoxPlaces[static_cast<std::size_t>(i)], QSize(kCatBoxWidth, kCatBoxHeight));
        QWidget* box = m_services.makeCatBox ? m_services.makeCatBox(i, m_content) : nullptr;
        if (!box) {
            // The place of a box not given: it takes the box's opened width.
            box = new QWidget(m_content);
            box->setObjectName(QStringLiteral("CatBoxPlace"));
        }
        box->setGeometry(place);
        m_CatBox[static_cast<std::size_t>(i)] = box;
    }

    m_NotifyT = makeLabel(m_content, QString::fromLatin1(kNoNotice), kNotifyTPlace, 10, 0x2D2D2D);

    for (int i = 0; i < kCategoryButtons; ++i) {
        auto* button = new CatButClass(*m_services.art, m_content);
        button->setGeometry(kCatButLeft + kCatButPitch * i, kCatButTop, kCatButWidth, kCatButHeight);
        connect(button, &CatButClass::Click, this, [this, i] { ChangeCategory(i); });
        m_CatBut[static_cast<std::size_t>(i)] = button;
    }

    m_CatArr = new QWidget(m_content);
    m_CatArr->setGeometry(kCatArrPlace);
    m_CatArr->setCursor(Qt::PointingHandCursor);
    m_CatArr->installEventFilter(this);
}

QvzBut* P_BANK::ButB(int i) const
{
    return i >= 0 && i < kRangeButtons ? m_ButB[static_cast<std::size_t>(i)] : nullptr;
}

QWidget* P_BANK::CatBox(int i) const
{
    return i >= 0 && i < kCategoryBoxes ? m_CatBox[static_cast<std::size_t>(i)] : nullptr;
}

void P_BANK::clearNotice()
{
    if (m_NotifyT)
        m_NotifyT->setText(QString::fromLatin1(kNoNotice));
}

CatButClass* P_BANK::CatBut(int i) const
{
    return i >= 0 && i < kCategoryButtons ? m_CatBut[static_cast<std::size_t>(i)] : nullptr;
}

// ---- the window's own events ---------------------------------------------

void P_BANK::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The controls have opened by now (they open as they are first shown).
    if (!m_opened)
        Event_Open();
}

void P_BANK::Event_Open()
{
    m_opened = true;
    setBackground(*this, kOpenedBackground);
    // The library's file item names what it loads once the window is up.
    if (QWidget* bar = menuWidget())
        if (auto* item = bar->findChild<QAction*>(QStringLiteral("Librarian_LoadFile")))
            item->setText(QStringLiteral("Load Vortalux File"));
    m_but_Lib_AddCur->setToolTip(QStringLiteral("Add current program to Library"));
    m_but_Lib_NEW->setToolTip(QStringLiteral("New Library"));
    m_but_Lib_LOAD->setToolTip(QStringLiteral("Load Library File"));
    m_but_Lib_SAVE->setToolTip(QStringLiteral("Save Library File"));
    m_but_Lib_IMPORT->setToolTip(QStringLiteral("Import/Add programs from files"));
    placeOpenedControls();
    m_PrgGrid->Populate_All();
    if (m_services.display)
        m_services.display->UpdateBanks(true);
    else
        setProgramListindex(currentProgram());
    DISPLAY_CATS();
    ResizeMe();
}

void P_BANK::placeOpenedControls()
{
    const int c = m_PrgGrid->x();
    const int d = m_PrgGrid->width();
    const int e = m_but_ARROW_toLib->width();
    m_but_ARROW_toLib->move(c + d + 16, m_but_ARROW_toLib->y());
    m_but_ARROW_toBank->move(c + d + 16, m_but_ARROW_toBank->y());
    const int f = c + d + e + 32;
    for (int i = 0; i < kCategoryBoxes; ++i) {
        QWidget* box = CatBox(i);
        // A place holder takes the width a box has once it has opened.
        if (box->objectName() == QLatin1String("CatBoxPlace"))
            box->resize(kOpenedCatBoxWidth, box->height());
        box->move(f, m_PrgGrid->y() + kCatBoxPitch * i);
        box->setVisible(true);
    }
    const int boxWidth = CatBox(0)->width();
    m_but_Lib_AddCur->move(f + static_cast<int>(std::trunc((boxWidth - m_but_Lib_AddCur->width() - 40) / 2.0)),
                           m_but_Lib_AddCur->y());
    m_LibGrid->move(f + boxWidth + 16, m_LibGrid->y());
    m_CurCLab->move(f + boxWidth + 16, m_CurCLab->y());
}

void P_BANK::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void P_BANK::Event_Activate()
{
    m_PrgGrid->setProgramListindex(currentProgram());
    setFocus(Qt::ActiveWindowFocusReason);
}

void P_BANK::paintEvent(QPaintEvent* event)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(ModelSelect::VX_color_alt(m_services.program->synth.VX_ORG)));
    g.translate(m_content->pos());
    paintCategoryLabels(g);
    QMainWindow::paintEvent(event);
}

QString P_BANK::categoryButtonLabel(int k) const
{
    return BankLista_cont::categoryLabelFor(k, m_services.program->synth.VX_ARC);
}

void P_BANK::paintCategoryLabels(QPainter& g)
{
    // Centred over each button, their baseline 4 pixels above it, in the
    // editor pane's narrow font.
    const QFont font = BankLista_cont::labelFont();
    g.setFont(font);
    g.setPen(Qt::black);
    const QFontMetrics metrics(font);
    const int r = m_CatBut[0]->width() + 100;
    for (int k = 0; k < kCategoryButtons; ++k) {
        const CatButClass* button = m_CatBut[static_cast<std::size_t>(k)];
        const QString label = categoryButtonLabel(k);
        const int w = metrics.horizontalAdvance(label);
        g.drawText(button->x() - 50 + static_cast<int>(std::trunc((r - w) / 2.0)), button->y() - 4, label);
    }
}

void P_BANK::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_opened)
        ResizeMe();
}

void P_BANK::ResizeMe()
{
    // The central area follows the window at once, not at the next layout pass.
    const int bar = barHeight();
    m_content->setGeometry(0, bar, width(), height() - bar);
    m_PrgGrid->resize(m_PrgGrid->width(), std::max(0, m_content->height() - m_PrgGrid->y() - kListBottomGap));
    m_LibGrid->setHeight();
}

int P_BANK::barHeight() const
{
    // Not yet shown, the bar is hidden but will be shown with the window.
    const QWidget* bar = menuWidget();
    return bar && (!bar->isHidden() || !isVisible()) ? bar->sizeHint().height() : 0;
}

void P_BANK::keyPressEvent(QKeyEvent* event)
{
    // Home and Escape do nothing (Escape neither hides nor closes); every
    // other key goes to the note player.
    if (event->key() != Qt::Key_Home && event->key() != Qt::Key_Escape && !event->text().isEmpty()
        && m_services.playKey)
        m_services.playKey(event->text());
    event->ignore();
}

void P_BANK::closeEvent(QCloseEvent* event)
{
    if (m_services.session->QUITED) {
        event->accept();
        return;
    }
    // Kept, with its lists and buttons as they are, until the program quits.
    hide();
    event->ignore();
}

bool P_BANK::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_CatArr) {
        if (event->type() == QEvent::Paint) {
            QPainter p(m_CatArr);
            p.drawImage(QRect(0, 0, m_CatArr->width(), m_CatArr->height()), m_services.pictures->SmallArr());
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            CatArr_MouseDown(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool P_BANK::Bank_Warning() const
{
    return m_services.flags->OKSelect != 0;
}

int P_BANK::askYesNoCancel(const std::string& text)
{
    const int answer = m_services.messages ? m_services.messages->askYesNoCancel(text) : MessageBoxes::kCancel;
    m_services.flags->OKSelect = answer;
    return answer;
}

void P_BANK::DISPLAY_CATS()
{
    Library_Class& library = m_services.lists->PLIB;
    const std::int64_t c = library.Current_Cat;
    m_LibGrid->fun_DisplayCat(c);
    // Fitted again: a short category needs no scroll bar.
    m_LibGrid->setHeight();
    showCategoryName();
    for (QWidget* box : m_CatBox)
        box->update();
}

void P_BANK::showCategoryName()
{
    const std::int64_t c = m_services.lists->PLIB.Current_Cat;
    m_CurCLab->setText(QString::fromLatin1(Cat_Label(c, m_services.program->synth.VX_ARC).c_str()));
}

void P_BANK::followModel()
{
    if (m_opened)
        showCategoryName();
}

std::int64_t P_BANK::currentProgram() const
{
    return m_services.program->editor.CUR_PRG;
}

// ---- the holder ------------------------------------------------------------

BankManagerWindows::BankManagerWindows(BankManagerServices services, OpenFlag open)
    : m_services(std::move(services)), m_slot(
                                            [this] {
                                                auto* window = new P_BANK(m_services);
                                                if (onMade)
                                                    onMade(*window);
                                                return window;
                                            },
                                            std::move(open))
{
    m_slot.hidingKeepsOpen();
}

void BankManagerWindows::RefreshMe()
{
    if (P_BANK* w = window())
        w->RefreshMe();
}

void BankManagerWindows::setProgramListindex(std::int64_t program)
{
    if (P_BANK* w = window())
        w->setProgramListindex(program);
}

void BankManagerWindows::selectVXCategory(std::int64_t category)
{
    if (P_BANK* w = window())
        w->selectVXCategory(category);
}

} // namespace vx
