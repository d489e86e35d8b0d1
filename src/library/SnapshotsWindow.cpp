#include "library/SnapshotsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "state/BankState.h"
#include "state/EngineState.h"
#include "state/ProgramNumber.h"
#include "state/SessionState.h"
#include "base/Dialogs.h"
#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/RenameDialog.h"
#include "files/FileManager.h"
#include "library/CatLabel.h"
#include "library/SnapshotCellDelegate.h"
#include "library/SnapshotRows.h"

namespace vx {

namespace {

constexpr QRect kFilePlace(8, 3, 60, 18);
constexpr QRect kStatPlace(80, 1, 172, 20);
constexpr QRect kEditPlace(256, 3, 56, 20);
constexpr QRect kSendPlace(322, 3, 56, 20);
constexpr QRect kGridPlace(8, 27, 371, 355);
constexpr int kGridBottomGap = 14;
constexpr int kStatusMs = 1000;

const char* const kFileMenu[] = {"Save Programs", "Load Programs", "-", "Clear the list"};
enum FileChoice { kSave = 0, kLoad = 1, kClear = 3 };

// A snapshot as the menus name it: its number with at least three digits,
// a blank and its stored name (trailing blanks included).
std::string numbered(std::int64_t index, const VX_Program& p)
{
    return Declaration_Module::FormatPrg(index) + " " + p.Name();
}

} // namespace

SNAP::SNAP(SnapshotsServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint)
    , m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("Snapshots"));
    setFixedWidth(kWidth);
    setMinimumHeight(kMinHeight);
    setMaximumHeight(32000);
    resize(kWidth, kHeight);

    PushFile = makeButton(this, QStringLiteral("File"), kFilePlace, 11);
    PushFile->setFlat(false);
    Stat = makeLabel(this, QStringLiteral("-"), kStatPlace, 10, 0xFFFFFF, Qt::AlignLeft | Qt::AlignVCenter);
    Stat->setTextInteractionFlags(Qt::NoTextInteraction);
    PushEdit = makeButton(this, QStringLiteral("Edit"), kEditPlace, 12);
    PushSend = makeButton(this, QStringLiteral("Send"), kSendPlace, 12, true);
    for (QPushButton* b : {PushFile, PushEdit, PushSend})
        b->setFocusPolicy(Qt::NoFocus);

    SnGrid = new SnapshotGrid(*m_services.snapshots, m_services.synth->VX_ARC, *m_services.pictures, this);
    SnGrid->setGeometry(kGridPlace);

    TimerStat.setSingleShot(true);
    TimerStat.setInterval(kStatusMs);
    connect(&TimerStat, &QTimer::timeout, this, &SNAP::TimerStat_Action);
    connect(PushFile, &QPushButton::clicked, this, &SNAP::PushFile_Action);
    connect(PushEdit, &QPushButton::clicked, this, &SNAP::PushEdit_Action);
    connect(PushSend, &QPushButton::clicked, this, &SNAP::SendOne);
    connect(SnGrid, &SnapshotGrid::rowPressed, this, &SNAP::SnGrid_CellClick);
    connect(SnGrid, &SnapshotGrid::selectedRowChanged, this, [this](int row) { CurSnap = row; });
    connect(SnGrid, &SnapshotGrid::rowDoubleClicked, this, &SNAP::SnGrid_DoubleClick);
}

bool SNAP::usable(std::int64_t index) const
{
    return m_services.snapshots->usable(index);
}

void SNAP::snapshotAdded(std::int64_t index)
{
    SnGrid->rows().added(static_cast<int>(index));
}

void SNAP::snapshotChanged(std::int64_t index)
{
    SnGrid->rows().changed(static_cast<int>(index));
}

void SNAP::snapshotsCleared()
{
    SnGrid->rows().cleared();
}

void SNAP::paintEvent(QPaintEvent*)
{
    // Black in the light appearance; the window's own background in the dark one.
    if (SnapshotCellDelegate::darkAppearance(palette()))
        return;
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
}

void SNAP::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void SNAP::ResizeMe()
{
    const int left = kGridPlace.left();
    const int top = kGridPlace.top();
    SnGrid->setGeometry(left, top, width() - 2 * left, std::max(0, height() - top - kGridBottomGap));
}

void SNAP::keyPressEvent(QKeyEvent* event)
{
    if (m_services.playKey && !event->text().isEmpty())
        m_services.playKey(event->text());
    QWidget::keyPressEvent(event);
}

void SNAP::closeEvent(QCloseEvent* event)
{
    if (m_services.session && m_services.session->QUITED) {
        event->accept();
        return;
    }
    hide();
    event->ignore();
}

void SNAP::TimerStat_Action()
{
    Stat->setText(QString());
}

void SNAP::sendToEdit(std::int64_t index)
{
    const VX_Program* p = m_services.snapshots->snapshot(index);
    if (!p || !m_services.sender || !m_services.display)
        return;
    const DumpRoute route = dumpRoute(*m_services.synth, *m_services.engine, *m_services.sender);
    // A copy: showing it may change the list (nothing may point into it meanwhile).
    const VX_Program snapshot = *p;
    snapshot.Send_To_Edit(m_services.editor->LIVEEDIT, route, m_services.editor->EVL_EDIT, *m_services.display);
}

void SNAP::SnGrid_CellClick(int row, int column, bool contextual)
{
    if (m_services.editor->GONOT)
        return;
    if (row >= 0)
        CurSnap = row;
    if (contextual) {
        contextMenu();
        return;
    }
    if (row < 0 || !usable(CurSnap))
        return;
    switch (column) {
    case SnapshotRows::Category:
        chooseCategory(CurSnap);
        break;
    case SnapshotRows::Send: {
        TimerStat.start();
        const VX_Program* p = m_services.snapshots->snapshot(CurSnap);
        Stat->setText(QStringLiteral("Sent: ") + latin1Text(p->Name()));
        sendToEdit(CurSnap);
        break;
    }
    default:
        break;
    }
    if (m_services.silence)
        m_services.silence();
}

void SNAP::chooseCategory(std::int64_t index)
{
    // The categories 0-7 of the selected model ("USER" is not offered).
    std::vector<std::string> labels;
    for (std::int64_t c = 0; c < 8; ++c)
        labels.push_back(Cat_Label(c, m_services.synth->VX_ARC));
    const std::int64_t chosen = popUpTexts(m_services.popups, labels, MenuPlace::mouse());
    if (chosen >= 0)
        m_services.snapshots->setCategory(index, chosen);
}

std::vector<std::string> SNAP::contextTexts() const
{
    const VX_Program* current = usable(CurSnap) ? m_services.snapshots->snapshot(CurSnap) : nullptr;
    std::string named;
    if (current) {
        named = ' ';
        named += numbered(CurSnap, *current);
    }
    const BankState& bank = *m_services.bank;
    std::string paste = "Paste";
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(0, bank.COPY_PROG_COUNT));
    if (count >= 1 && bank.COPY_PRG.size() >= count) {
        paste += ' ';
        paste += bank.COPY_PRG[0].Name();
        if (count > 1)
            paste += "..." + bank.COPY_PRG[count - 1].Name();
    }
    return {"Copy" + named, paste, "Rename" + named};
}

void SNAP::contextMenu()
{
    std::vector<std::string> texts = contextTexts();
    for (std::string& text : texts)
        text = latin1ToUtf8(text);
    switch (popUpTexts(m_services.popups, texts, MenuPlace::mouse())) {
    case 0:
        mnuCopy();
        break;
    case 1:
        mnuPaste();
        break;
    case 2:
        mnuRename();
        break;
    default:
        break;
    }
}

void SNAP::mnuCopy()
{
    if (!usable(CurSnap))
        return;
    const int row = SnGrid->selectedRow();
    if (row < 0 || !usable(row))
        return;
    BankState& bank = *m_services.bank;
    VX_Program copy;
    copy.CopyFrom(*m_services.snapshots->snapshot(row));
    if (bank.COPY_PRG.empty())
        bank.COPY_PRG.resize(1);
    bank.COPY_PRG[0] = std::move(copy);
    bank.COPY_PROG_COUNT = 1;
}

void SNAP::mnuPaste()
{
    const BankState& bank = *m_services.bank;
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(0, bank.COPY_PROG_COUNT));
    if (count == 0 || bank.COPY_PRG.size() < count)
        return;
    // Copies first: the buffer is not the list, but adding must not read a
    // buffer that a watcher could change.
    const std::vector<VX_Program> programs(bank.COPY_PRG.begin(), bank.COPY_PRG.begin() + static_cast<std::ptrdiff_t>(count));
    m_services.snapshots->addSnapShots(programs);
}

void SNAP::mnuRename()
{
    if (!usable(CurSnap) || !m_services.openRename)
        return;
    renwin* dialog = m_services.openRename();
    if (!dialog)
        return;
    VX_Program snapshot = *m_services.snapshots->snapshot(CurSnap);
    dialog->Set_Rename(snapshot, 0, CurSnap, QStringLiteral("SN"));
}

void SNAP::SnGrid_DoubleClick(int row)
{
    CurSnap = row;
    if (!usable(CurSnap))
        return;
    lastrow = row;
    SnGrid->editName(row, latin1Text(m_services.snapshots->snapshot(row)->trimName()),
                     [this](const QString& text) { RenameOne(text); });
}

void SNAP::RenameOne(const QString& text)
{
    // The snapshot takes the text padded with blanks to 12 characters.
    const int row = SnGrid->selectedRow();
    if (row >= 0 && usable(row))
        m_services.snapshots->rename(row, text.toLatin1().toStdString());
}

void SNAP::PushFile_Action()
{
    const std::vector<std::string> texts(std::begin(kFileMenu), std::end(kFileMenu));
    switch (popUpTexts(m_services.popups, texts, MenuPlace::mouse())) {
    case kSave:
        if (m_services.files)
            m_services.files->Save_Snap_Shots(QString());
        break;
    case kLoad:
        if (m_services.files)
            m_services.files->Load_Snap_Shots();
        break;
    case kClear:
        m_services.snapshots->Clear();
        break;
    default:
        break;
    }
}

void SNAP::PushEdit_Action()
{
    const int row = SnGrid->selectedRow();
    if (row < 0 || !usable(row))
        return;
    const DumpRoute route = dumpRoute(*m_services.synth, *m_services.engine, *m_services.sender);
    const VX_Program snapshot = *m_services.snapshots->snapshot(row);
    m_services.editor->sendEdit(snapshot, true, route, *m_services.display);
    hide();
    if (m_services.showEditor)
        m_services.showEditor();
}

void SNAP::SendOne()
{
    if (CurSnap < 0)
        return;
    const int row = SnGrid->selectedRow();
    if (row < 0)
        return;
    CurSnap = row;
    if (!usable(CurSnap))
        return;
    Stat->setText(QStringLiteral("Sent: ") + latin1Text(m_services.snapshots->snapshot(CurSnap)->Name()));
    const DumpRoute route = dumpRoute(*m_services.synth, *m_services.engine, *m_services.sender);
    const VX_Program snapshot = *m_services.snapshots->snapshot(CurSnap);
    snapshot.Send_To_Edit(true, route, m_services.editor->EVL_EDIT, *m_services.display);
}

// ---- SnapshotsWindows ------------------------------------------------------------

SnapshotsWindows::SnapshotsWindows(SnapshotsServices services, OpenFlag open)
    : alert([] { QApplication::beep(); })
    , m_services(std::move(services))
    , m_slot([this] { return new SNAP(m_services); }, std::move(open))
{
    m_slot.hidingKeepsOpen();
    m_services.snapshots->watch(this);
}

SnapshotsWindows::~SnapshotsWindows()
{
    if (m_services.snapshots->watcher() == this)
        m_services.snapshots->watch(nullptr);
}

void SnapshotsWindows::snapshotAdded(std::int64_t index)
{
    if (SNAP* w = m_slot.window())
        w->snapshotAdded(index);
    // One alert for what one command adds (a file of 40 programs rings
    // once, not 40 times): it sounds when the command has returned.
    if (!m_alertDue) {
        m_alertDue = true;
        QTimer::singleShot(0, &m_slot, [this] {
            m_alertDue = false;
            if (alert)
                alert();
        });
    }
}

void SnapshotsWindows::snapshotChanged(std::int64_t index)
{
    if (SNAP* w = m_slot.window())
        w->snapshotChanged(index);
}

void SnapshotsWindows::snapshotsCleared()
{
    if (SNAP* w = m_slot.window())
        w->snapshotsCleared();
}

} // namespace vx
