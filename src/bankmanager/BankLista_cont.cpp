#include "bankmanager/BankLista_cont.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

#include <cmath>

#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/LedChecks.h"
#include "controls/PaintBlit.h"
#include "controls/RenameDialog.h"
#include "files/FileTypes.h"
#include "library/CatLabel.h"
#include "lists/DragCarrier.h"
#include "lists/DropAnswer.h"
#include "midi/DUMP_Class.h"

namespace vx {

namespace {

constexpr int kButtonTop = 16;
constexpr int kButtonWidth = 28;
constexpr int kButtonHeight = 50;
constexpr int kLabelSize = 8;
constexpr int kLabelBaseline = kButtonTop - 4;

int buttonLeft(int n)
{
    return BankLista_cont::kListLeft + BankLista_cont::kButtonPitch * n;
}

} // namespace

void BankRenameOpener::renameBankProgram(std::int64_t n)
{
    if (n < 0 || n >= kBankProgramCount)
        return;
    if (renwin* dialog = m_openDialog ? m_openDialog() : nullptr)
        dialog->Set_Rename(m_bank.EVL_PROG[static_cast<std::size_t>(n)], 0, n, QStringLiteral("BN"));
}

BankLista_cont::BankLista_cont(BankPaneServices services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    setGeometry(0, 118, 288, 416);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    for (int n = 0; n < kCategoryButtons; ++n) {
        CatBut[static_cast<std::size_t>(n)] = new CatButClass(*m_services.art, this);
        CatButClass* button = CatBut[static_cast<std::size_t>(n)];
        button->setGeometry(buttonLeft(n), kButtonTop, kButtonWidth, kButtonHeight);
        connect(button, &CatButClass::Click, this, [this, n] { ChangeCategory(n); });
    }
    CatArr = new QWidget(this);
    CatArr->setGeometry(14, 72, 12, 12);
    CatArr->setCursor(Qt::PointingHandCursor);
    CatArr->installEventFilter(this);

    PgGrid = new ListBox_Prog_Class(m_services.list, std::string(DragTags::kEditorPane), this);
    PgGrid->setFont(systemFont(13));
    PgGrid->setFrameStyle(QFrame::Box | QFrame::Plain);
    PgGrid->setLineWidth(1);
    connect(PgGrid, &ListBox_Prog_Class::Action, this, [this](qint64 n) {
        if (m_services.selector)
            m_services.selector->Select_Program(n, false, true);
    });
    PgGrid->setGeometry(kListLeft, kListTop, kListWidth, height() - kListTop - kListBottomGap);
    PgGrid->Populate_All();
}

QString BankLista_cont::categoryLabel(int n) const
{
    return categoryLabelFor(n, m_services.list.program->synth.VX_ARC);
}

QString BankLista_cont::categoryLabelFor(int n, bool arc)
{
    // The ARC model's fifth name is too wide for its button.
    if (arc && n == 4)
        return QStringLiteral("BELL/DY");
    return QString::fromLatin1(Cat_Label(n, arc).c_str());
}

void BankLista_cont::ChangeCategory(std::int64_t n)
{
    if (n < 0 || n >= kCategoryButtons)
        return;
    if (toggleCategoryButton(CatBut, n))
        PgGrid->Populate_Cat(n);
    else
        PgGrid->Populate_All();
    // The current program stays marked wherever the new rows show it.
    PgGrid->setProgramListindex(m_services.list.program->editor.CUR_PRG);
}

bool BankLista_cont::toggleCategoryButton(std::span<CatButClass* const> buttons, std::int64_t n)
{
    if (n < 0 || n >= static_cast<std::int64_t>(buttons.size()))
        return false;
    CatButClass* pressed = buttons[static_cast<std::size_t>(n)];
    pressed->Set(!pressed->Value);
    for (CatButClass* other : buttons)
        if (other != pressed && other->Value)
            other->Set(false);
    return pressed->Value;
}

void BankLista_cont::lightCategoryButton(std::span<CatButClass* const> buttons, std::int64_t category)
{
    for (std::size_t n = 0; n < buttons.size(); ++n) {
        const bool lit = static_cast<std::int64_t>(n) == category;
        if (buttons[n]->Value != lit)
            buttons[n]->Set(lit);
    }
}

void BankLista_cont::selectVXCategory(std::int64_t category)
{
    lightCategoryButton(CatBut, category);
}

void BankLista_cont::PRE_LOAD_APP()
{
    if (m_services.loadBank)
        m_services.loadBank();
    PgGrid->Populate_All();
    PgGrid->setProgramListindex(m_services.list.program->editor.CUR_PRG);
    // The labels follow the model that was loaded.
    update();
}

void BankLista_cont::RefreshMe()
{
    PgGrid->RefreshMe();
}

void BankLista_cont::setProgramListindex(std::int64_t program)
{
    PgGrid->setProgramListindex(program);
}

void BankLista_cont::CatArr_MouseDown(const QPoint& global)
{
    chooseViewMode(m_services.list, global);
}

void BankLista_cont::chooseViewMode(const BankListServices& list, const QPoint& global)
{
    if (!list.popMenu || !list.viewModes)
        return;
    const std::vector<std::string> items(std::begin(List_Module::kViewMenuItems), std::end(List_Module::kViewMenuItems));
    const std::int64_t chosen = list.popMenu(items, global.x(), global.y());
    if (chosen < 0 || chosen >= static_cast<std::int64_t>(items.size()))
        return;
    list.viewModes->Change_List_View_Mode(List_Module::kViewMenuModes[chosen]);
}

bool BankLista_cont::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CatArr) {
        if (event->type() == QEvent::Paint) {
            QPainter p(CatArr);
            p.drawImage(0, 0, m_services.pictures->SmallArr());
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            CatArr_MouseDown(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BankLista_cont::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The background is opaque: painted a rectangle of the region at a time.
    paintPerRect(p, event->region(), [&] {
        if (m_services.paintBackground)
            m_services.paintBackground(p, *this);
        else
            p.fillRect(rect(), QColor::fromRgb(0x202020));
    });
    p.setFont(labelFont());
    p.setPen(Qt::black);
    for (int n = 0; n < kCategoryButtons; ++n)
        p.drawText(labelRect(n).left(), kLabelBaseline, categoryLabel(n));
}

QFont BankLista_cont::labelFont()
{
    // The buttons stand 34 pixels apart: in a wider font the longer names
    // ("PAD/AIRY", "BELL/DY") run into each other.
    return narrowFont(kLabelSize);
}

QRect BankLista_cont::labelRect(int n) const
{
    const QFontMetrics metrics(labelFont());
    const QString text = categoryLabel(n);
    const int t = metrics.horizontalAdvance(text);
    // Centred over the button (within 50 pixels of room on either side).
    const int w0 = kButtonWidth + 100;
    const int x = buttonLeft(n) + static_cast<int>(std::trunc((w0 - t) / 2.0)) - 50;
    return QRect(x, kLabelBaseline - metrics.ascent(), t, metrics.height());
}

void BankLista_cont::keyPressEvent(QKeyEvent* event)
{
    // Called directly, not sent: a key the list leaves unaccepted goes on
    // from the pane to the window, never back into the pane.
    PgGrid->moveByKey(event);
}

void BankLista_cont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PgGrid->resize(PgGrid->width(), std::max(0, height() - PgGrid->y() - kListBottomGap));
}

QString BankLista_cont::allDataFileOf(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    const std::string_view extension = VX_FileTypes::VX_AllData().extension;
    const QString suffix = QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()));
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : QString();
}

bool BankLista_cont::takesFileAt(const QDropEvent& event) const
{
    // A drag the list refused comes up to the pane: over the list it stays refused.
    return !PgGrid->geometry().contains(event.position().toPoint()) && !allDataFileOf(event.mimeData()).isEmpty();
}

void BankLista_cont::dragEnterEvent(QDragEnterEvent* event)
{
    if (takesFileAt(*event))
        acceptDrag(*event);
    else
        event->ignore();
}

void BankLista_cont::dragMoveEvent(QDragMoveEvent* event)
{
    if (takesFileAt(*event))
        acceptDrag(*event);
    else
        event->ignore();
}

void BankLista_cont::dropEvent(QDropEvent* event)
{
    if (!takesFileAt(*event) || !m_services.dropAllData || !acceptDrag(*event)) {
        event->ignore();
        return;
    }
    m_services.dropAllData(allDataFileOf(event->mimeData()));
}

} // namespace vx
