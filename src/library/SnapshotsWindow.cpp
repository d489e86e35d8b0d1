#include "library/SnapshotsWindow.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/AppState.h"
#include "app/Dialogs.h"
#include "app/Pictures.h"
#include "app/UiFonts.h"
#include "controls/FixedLayout.h"
#include "controls/PaintBlit.h"
#include "controls/RenameDialog.h"
#include "files/FileManager.h"
#include "library/CatLabel.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/RowPainter.h"

namespace vx {

// The rows of the list: as many as the window has been told of, each
// reading its snapshot at paint time.
class SnapshotRowModel final : public QAbstractListModel {
public:
    SnapshotRowModel(QSnapShots& snapshots, QObject* parent)
        : QAbstractListModel(parent), m_snapshots(snapshots), m_rows(static_cast<int>(snapshots.SnapPrgCount()))
    {
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const VX_Program* p = index.isValid() ? m_snapshots.snapshot(index.row()) : nullptr;
        if (!p)
            return {};
        if (role == Qt::DisplayRole)
            return latin1Text(p->Name());
        if (role == Qt::EditRole)
            return latin1Text(p->trimName());
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        // The list tells the window of the change, which repaints the row.
        return m_snapshots.rename(index.row(), value.toString().toLatin1().toStdString());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractListModel::flags(index);
        if (m_snapshots.usable(index.row()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    void added(int index)
    {
        if (index < m_rows)
            return;
        beginInsertRows({}, m_rows, index);
        m_rows = index + 1;
        endInsertRows();
    }
    void changed(int index)
    {
        if (index >= 0 && index < m_rows)
            emit dataChanged(this->index(index), this->index(index));
    }
    void cleared()
    {
        beginResetModel();
        m_rows = 0;
        endResetModel();
    }

private:
    QSnapShots& m_snapshots;
    int m_rows = 0;
};

namespace {

constexpr QRgb kSendCellBack = 0x101010;

class SnapshotRowDelegate final : public QStyledItemDelegate {
public:
    SnapshotRowDelegate(SnapshotGrid& grid, const SnapshotsServices& services)
        : QStyledItemDelegate(&grid), m_grid(grid), m_services(services)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const VX_Program* p = m_services.snapshots->snapshot(index.row());
        if (!p)
            return;
        const QRect row = option.rect;
        const QRect program(row.left(), row.top(), row.width() - SnapshotGrid::kSendWidth, row.height());
        m_services.painter->paintLibraryCell(*painter, program, SnapshotGrid::kRowHeight, *p, index.row(),
                                             option.state.testFlag(QStyle::State_Selected), m_services.synth->VX_ARC);
        const QRect send(program.right() + 1, row.top(), SnapshotGrid::kSendWidth, row.height());
        painter->fillRect(send, QColor::fromRgb(kSendCellBack));
        painter->fillRect(QRect(send.left(), send.bottom(), send.width(), 1), QColor::fromRgb(kRowSeparator));
        const QImage& big = m_services.pictures->picture2x(PictureId::SendPh_up);
        const QImage& icon =
            paintRatio(*painter) > 1 && !big.isNull() ? big : m_services.pictures->picture(PictureId::SendPh_up);
        const QSize size = icon.deviceIndependentSize().toSize();
        drawPicture(*painter, send.left() + (send.width() - size.width()) / 2,
                    send.top() + (send.height() - size.height()) / 2, icon);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), SnapshotGrid::kRowHeight};
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setFont(systemFont(12));
        edit->setMaxLength(static_cast<int>(kProgramNameLength));
        // Program names hold printable ASCII only.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x20-\\x7E]*")), edit));
        return edit;
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        editor->setGeometry(m_grid.nameBox(index.row()));
    }

private:
    SnapshotGrid& m_grid;
    const SnapshotsServices& m_services;
};

} // namespace

// ---- SnapshotGrid ------------------------------------------------------------

SnapshotGrid::SnapshotGrid(const SnapshotsServices& services, QWidget* parent) : QListView(parent)
{
    m_model = new SnapshotRowModel(*services.snapshots, this);
    setModel(m_model);
    setItemDelegate(new SnapshotRowDelegate(*this, services));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Below the last row the list is black.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
}

int SnapshotGrid::rowAt(const QPoint& at) const
{
    return indexAt(at).row();
}

SnapshotGrid::Zone SnapshotGrid::zoneAt(const QPoint& at) const
{
    const int row = rowAt(at);
    if (row < 0)
        return Zone::None;
    if (sendBox(row).contains(at))
        return Zone::Send;
    const QRect rect = visualRect(m_model->index(row));
    // The category is drawn on the row's second line.
    if (at.x() >= kCategoryLeft && at.y() >= rect.top() + rect.height() / 2)
        return Zone::Category;
    return Zone::Name;
}

int SnapshotGrid::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void SnapshotGrid::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount({}))
        selectionModel()->clearSelection();
    else
        selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

QRect SnapshotGrid::nameBox(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    return {kNameLeft - 4, rect.top() + 1, 12 * 9 + 12, rect.height() / 2};
}

QRect SnapshotGrid::sendBox(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    return {rect.right() + 1 - kSendWidth, rect.top(), kSendWidth, rect.height()};
}

void SnapshotGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at);
    const bool contextual = event->button() == Qt::RightButton;
    if (contextual) {
        // A right-click outside the selection selects the clicked row first,
        // so the menu's labels and its commands name the same snapshot.
        if (row >= 0)
            selectRow(row);
        event->accept();
        emit rowPressed(row, at, true);
        return;
    }
    emit rowPressed(row, at, false);
    QListView::mousePressEvent(event);
}

void SnapshotGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    if (row >= 0 && event->button() == Qt::LeftButton) {
        selectRow(row);
        emit rowDoubleClicked(row);
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void SnapshotGrid::keyPressEvent(QKeyEvent* event)
{
    // Arrows and paging move the selection; every other key is the window's
    // (a typed key may be a note to play).
    if (ListBox_Prog_Class::movesSelection(*event))
        QListView::keyPressEvent(event);
    else
        event->ignore();
}

void SnapshotGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    const int row = selectedRow();
    if (row >= 0)
        emit selectedRowChanged(row);
}

// ---- SNAP ----------------------------------------------------------------------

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
    setAttribute(Qt::WA_OpaquePaintEvent);

    PushFile = makeButton(this, QStringLiteral("File"), kFilePlace, 11);
    PushFile->setFlat(false);
    Stat = makeLabel(this, QStringLiteral("-"), kStatPlace, 10, 0xFFFFFF, Qt::AlignLeft | Qt::AlignVCenter);
    Stat->setTextInteractionFlags(Qt::NoTextInteraction);
    PushEdit = makeButton(this, QStringLiteral("Edit"), kEditPlace, 12);
    PushSend = makeButton(this, QStringLiteral("Send"), kSendPlace, 12, true);
    for (QPushButton* b : {PushFile, PushEdit, PushSend})
        b->setFocusPolicy(Qt::NoFocus);

    SnGrid = new SnapshotGrid(m_services, this);
    SnGrid->setGeometry(kGridPlace);

    TimerStat.setSingleShot(true);
    TimerStat.setInterval(kStatusMs);
    connect(&TimerStat, &QTimer::timeout, this, &SNAP::TimerStat_Action);
    connect(PushFile, &QPushButton::clicked, this, &SNAP::PushFile_Action);
    connect(PushEdit, &QPushButton::clicked, this, &SNAP::PushEdit_Action);
    connect(PushSend, &QPushButton::clicked, this, &SNAP::SendOne);
    connect(SnGrid, &SnapshotGrid::rowPressed, this, &SNAP::SnGrid_CellClick);
    connect(SnGrid, &SnapshotGrid::selectedRowChanged, this, [this](int row) { CurSnap = row; });
    connect(SnGrid, &SnapshotGrid::rowDoubleClicked, this, [this](int row) {
        CurSnap = row;
        if (usable(row))
            SnGrid->edit(SnGrid->rows().index(row));
    });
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

void SNAP::TimerStat_Action()
{
    Stat->setText(QString());
}

void SNAP::sendToEdit(std::int64_t index)
{
    const VX_Program* p = m_services.snapshots->snapshot(index);
    if (!p || !m_services.sender || !m_services.display)
        return;
    DumpRoute route{m_services.synth->MIDI_CH, m_services.engine->MIDIOutXBuffer, *m_services.sender};
    // A copy: showing it may change the list (nothing may point into it meanwhile).
    const VX_Program snapshot = *p;
    snapshot.Send_To_Edit(m_services.editor->LIVEEDIT, route, m_services.editor->EVL_EDIT, *m_services.display);
}

void SNAP::SnGrid_CellClick(int row, QPoint at, bool contextual)
{
    if (m_services.editor->GONOT)
        return;
    if (row >= 0)
        CurSnap = row;
    if (contextual) {
        contextMenu(at);
        return;
    }
    if (row < 0 || !usable(CurSnap))
        return;
    switch (SnGrid->zoneAt(at)) {
    case SnapshotGrid::Zone::Category:
        chooseCategory(CurSnap);
        break;
    case SnapshotGrid::Zone::Send: {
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
    const std::string named = current ? " " + numbered(CurSnap, *current) : std::string();
    const BankState& bank = *m_services.bank;
    std::string paste = "Paste";
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(0, bank.COPY_PROG_COUNT));
    if (count >= 1 && bank.COPY_PRG.size() >= count) {
        paste += " " + bank.COPY_PRG[0].Name();
        if (count > 1)
            paste += "..." + bank.COPY_PRG[count - 1].Name();
    }
    return {"Copy" + named, paste, "Rename" + named};
}

void SNAP::contextMenu(QPoint at)
{
    (void)at;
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
    DumpRoute route{m_services.synth->MIDI_CH, m_services.engine->MIDIOutXBuffer, *m_services.sender};
    const VX_Program snapshot = *m_services.snapshots->snapshot(row);
    snapshot.Send_To_Edit(true, route, m_services.editor->EVL_EDIT, *m_services.display);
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
    DumpRoute route{m_services.synth->MIDI_CH, m_services.engine->MIDIOutXBuffer, *m_services.sender};
    const VX_Program snapshot = *m_services.snapshots->snapshot(CurSnap);
    snapshot.Send_To_Edit(true, route, m_services.editor->EVL_EDIT, *m_services.display);
}

// ---- SnapshotsWindows ------------------------------------------------------------

SnapshotsWindows::SnapshotsWindows(SnapshotsServices services, OpenFlag open)
    : alert([] { QApplication::beep(); })
    , m_services(std::move(services))
    , m_slot([this] { return new SNAP(m_services); }, std::move(open))
{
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
