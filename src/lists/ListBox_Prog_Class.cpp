#include "lists/ListBox_Prog_Class.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "base/UiFonts.h"
#include "library/Library_Class.h"
#include "lists/BankListPlans.h"
#include "lists/BankWrites.h"
#include "lists/DropAnswer.h"
#include "lists/KeptScrollBar.h"
#include "lists/RowPainter.h"
#include "midi/DUMP_Class.h"

namespace vx {

// Rows carry no data of their own: the delegate paints from the bank mirror.
class BankRowModel final : public ProgramRowModel {
public:
    BankRowModel(const std::vector<std::int64_t>& items, ProgramParts app, QObject* parent)
        : ProgramRowModel(parent), m_items(items), m_app(app)
    {
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(m_items.size()))
            return {};
        const std::int64_t n = m_items[static_cast<std::size_t>(index.row())];
        return latin1Text(m_app.bank.EVL_PROG[static_cast<std::size_t>(n)].Name());
    }

private:
    const std::vector<std::int64_t>& m_items;
    ProgramParts m_app;
};

namespace {

class BankRowDelegate final : public QStyledItemDelegate {
public:
    BankRowDelegate(ListBox_Prog_Class& list, ProgramParts app, RowPainter& painter)
        : QStyledItemDelegate(&list), m_list(list), m_app(app), m_painter(painter)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::int64_t p = m_list.get_ITEM(index.row());
        if (p < 0 || p >= kBankProgramCount)
            return;
        m_painter.paintCell(*painter, option.rect, RowCell::Bank, m_list.rowHeight(),
                            m_app.bank.EVL_PROG[static_cast<std::size_t>(p)], p,
                            option.state.testFlag(QStyle::State_Selected), m_app.synth.VX_ARC);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), static_cast<int>(m_list.rowHeight())};
    }
    // A row whose texts show elided says them whole in its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const std::int64_t p = m_list.get_ITEM(index.row());
        if (!event || event->type() != QEvent::ToolTip || p < 0 || p >= kBankProgramCount)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // A row spans the viewport, as painted.
        const int width = view ? view->viewport()->width() : option.rect.width();
        RowPainter::answerToolTip(*event, view,
                                  rowPicture(RowCell::Bank, List_Module::layoutOf(m_list.rowHeight()),
                                             m_app.bank.EVL_PROG[static_cast<std::size_t>(p)], p,
                                             option.state.testFlag(QStyle::State_Selected), width, kRowMargin,
                                             m_app.synth.VX_ARC),
                                  width);
        return true;
    }

private:
    ListBox_Prog_Class& m_list;
    ProgramParts m_app;
    RowPainter& m_painter;
};

} // namespace

ListBox_Prog_Class::ListBox_Prog_Class(BankListServices services, std::string dragType, QWidget* parent)
    : ProgramListBox(parent), DRAG_TYPE(std::move(dragType)), m_services(services)
{
    m_model = new BankRowModel(mITEM, *m_services.program, this);
    setModel(m_model);
    setItemDelegate(new BankRowDelegate(*this, *m_services.program, *m_services.painter));
    if (m_services.viewModes) {
        m_rowHeight = m_services.viewModes->RowsHeight;
        m_services.viewModes->follow(this);
    }
}

ListBox_Prog_Class::~ListBox_Prog_Class()
{
    if (m_services.viewModes)
        m_services.viewModes->leave(this);
}

void ListBox_Prog_Class::resizeEvent(QResizeEvent* event)
{
    ProgramListBox::resizeEvent(event);
    showRowsOnScreen(*m_services.painter, m_rowHeight);
}

// ---- row map ---------------------------------------------------------------

std::int64_t ListBox_Prog_Class::get_ITEM(std::int64_t row) const
{
    if (row < 0 || row >= static_cast<std::int64_t>(mITEM.size()))
        return -1;
    return mITEM[static_cast<std::size_t>(row)];
}

std::int64_t ListBox_Prog_Class::rowCount() const
{
    return static_cast<std::int64_t>(mITEM.size());
}

std::vector<std::int64_t> ListBox_Prog_Class::get_Selected() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<std::int64_t> programs;
    for (const int row : rows)
        if (const std::int64_t p = get_ITEM(row); p >= 0)
            programs.push_back(p);
    return programs;
}

std::int64_t ListBox_Prog_Class::ListIndex() const
{
    std::int64_t first = -1;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

bool ListBox_Prog_Class::assertSelection() const
{
    return !mITEM.empty() && ListIndex() >= 0;
}

void ListBox_Prog_Class::fill(std::vector<std::int64_t> items, std::int64_t viewType)
{
    const bool wasBlocked = std::exchange(blocked, true);
    m_model->begin();
    mITEM = std::move(items);
    VIEW_TYPE = viewType;
    m_model->end();
    // The rows are laid out now, not at the next event-loop turn: a paint or
    // a row selection that follows the refill sees the new rows.
    executeDelayedItemsLayout();
    blocked = wasBlocked;
}

void ListBox_Prog_Class::Populate_All()
{
    std::vector<std::int64_t> items(static_cast<std::size_t>(kBankProgramCount));
    for (std::size_t n = 0; n < items.size(); ++n)
        items[n] = static_cast<std::int64_t>(n);
    fill(std::move(items), 0);
}

void ListBox_Prog_Class::Populate_Bank(std::int64_t bank)
{
    if (bank < 0 || bank > 2)
        return;
    std::vector<std::int64_t> items;
    for (std::int64_t n = bank * 100; n < bank * 100 + 100; ++n)
        items.push_back(n);
    fill(std::move(items), 0);
}

void ListBox_Prog_Class::Populate_Cat(std::int64_t category)
{
    std::vector<std::int64_t> items;
    for (std::int64_t n = 0; n < kBankProgramCount; ++n)
        if (m_services.program->bank.EVL_PROG[static_cast<std::size_t>(n)].category() == category)
            items.push_back(n);
    fill(std::move(items), 1);
}

void ListBox_Prog_Class::setProgramListindex(std::int64_t n)
{
    const auto found = std::find(mITEM.begin(), mITEM.end(), n);
    if (found == mITEM.end())
        return;
    const int row = static_cast<int>(found - mITEM.begin());
    const QModelIndex index = m_model->index(row);
    if (row == ListIndex())
        return;   // already the selected row; a wider selection stays as it is
    blocked = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    blocked = false;
    scrollTo(index);
    RefreshMe();
}

void ListBox_Prog_Class::RefreshMe()
{
    viewport()->update();
    if (m_menuTexts && m_services.updateMenu)
        m_services.updateMenu(m_menuTexts());
}

void ListBox_Prog_Class::Change_View(std::int64_t mode)
{
    m_rowHeight = List_Module::rowHeightOf(mode);
    showRowsOnScreen(*m_services.painter, m_rowHeight);
    m_model->relayout();
    RefreshMe();
}

// ---- owner events ------------------------------------------------------------

std::int64_t ListBox_Prog_Class::currentProgram() const
{
    return m_services.program->editor.CUR_PRG;
}

void ListBox_Prog_Class::keepCurrentProgram()
{
    // While writes are in line the current program is the user's last pick:
    // a pick held for them no longer acts when they end.
    if (DUMP_Class* queue = m_services.writes ? m_services.writes->services().queue : nullptr)
        queue->holdPick(currentProgram());
}

void ListBox_Prog_Class::raiseAction(std::int64_t n)
{
    emit Action(n);
}

void ListBox_Prog_Class::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    ProgramListBox::selectionChanged(selected, deselected);
    if (blocked || !assertSelection())
        return;
    const std::int64_t p = get_ITEM(ListIndex());
    if (p >= 0 && p != currentProgram())
        raiseAction(p);
}

void ListBox_Prog_Class::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    const int row = indexAt(m_pressPos).row();
    if (event->button() == Qt::RightButton) {
        // A right-click outside the selection selects the clicked row first,
        // so the menu names the rows its command acts on.
        if (row >= 0 && !selectionModel()->isSelected(m_model->index(row)))
            selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
        PopUp(m_pressPos);
        event->accept();
        return;
    }
    // A click that extends the selection (Shift, Ctrl) leaves the choice to
    // the selection change, so the rows it adds stay selected.
    const bool extending = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!extending && selectionModel()->selectedIndexes().size() <= 1) {
        const std::int64_t p = get_ITEM(row);
        if (p != currentProgram())
            raiseAction(p);
        else
            keepCurrentProgram();
    }
    ProgramListBox::mousePressEvent(event);
}

void ListBox_Prog_Class::mouseDoubleClickEvent(QMouseEvent* event)
{
    ProgramListBox::mouseDoubleClickEvent(event);
    EXE_RenameProgram();
}

// ---- commands ----------------------------------------------------------------

bool ListBox_Prog_Class::PopUp(const QPoint& at)
{
    if (!assertSelection())
        return false;
    const std::int64_t first = get_ITEM(ListIndex());
    if (first >= 0 && first != currentProgram())
        raiseAction(first);
    const std::vector<std::int64_t> selected = get_Selected();
    if (!m_services.popMenu)
        return false;
    const auto texts = [this, selected, first] {
        const auto named = BankListPlans::menuTexts(m_services.writes->bank(), selected, first,
                                                    *m_services.writes->services().library);
        return std::vector<std::string>(named.begin(), named.end());
    };
    const QPoint global = viewport()->mapToGlobal(at);
    m_menuTexts = texts;
    const std::int64_t chosen = m_services.popMenu(texts(), global.x(), global.y());
    m_menuTexts = nullptr;
    switch (chosen) {
    case BankListPlans::kCopy:
        EXE_CopyFromBank();
        break;
    case BankListPlans::kPaste:
        EXE_PasteToBank();
        break;
    case BankListPlans::kRename:
        EXE_RenameProgram();
        break;
    case BankListPlans::kInitialize:
        EXE_InitializeInBank();
        break;
    default:
        break;
    }
    return false;
}

void ListBox_Prog_Class::EXE_CopyFromBank()
{
    m_services.writes->copy(get_Selected());
}

void ListBox_Prog_Class::EXE_PasteToBank()
{
    if (!assertSelection())
        return;
    m_services.writes->paste(get_ITEM(ListIndex()), VIEW_TYPE == 1);
}

void ListBox_Prog_Class::EXE_InitializeInBank()
{
    m_services.writes->initialize(get_Selected(), VIEW_TYPE == 1);
}

void ListBox_Prog_Class::EXE_RenameProgram()
{
    if (!assertSelection())
        return;
    const std::int64_t p = get_ITEM(ListIndex());
    if (p < 0)
        return;
    if (p != currentProgram())
        raiseAction(p);
    // The row chosen, whatever is current: a pick held while writes wait, or
    // one that only auditions the row, leaves another program current.
    if (m_services.renamer)
        m_services.renamer->renameBankProgram(p);
}

// ---- drag and drop -------------------------------------------------------------

std::optional<DragPayload> ListBox_Prog_Class::dragRow(std::int64_t row)
{
    const std::int64_t p = get_ITEM(row);
    if (p < 0)
        return std::nullopt;
    drag_Class_Prg& carrier = *m_services.writes->services().carrier;
    return carrier.drag_row_PRG(m_services.writes->bank(), get_Selected(), DRAG_TYPE, 0, p);
}

void ListBox_Prog_Class::dragOverRow(std::int64_t row)
{
    m_services.writes->services().carrier->Source_B(0, get_ITEM(row));
}

bool ListBox_Prog_Class::dropPayload(const std::optional<DragPayload>& payload)
{
    std::int64_t target = get_ITEM(ListIndex());
    // Programs from another list go where the user let them go; below the
    // last row there is no such row, and the user is asked to choose one.
    if (m_dropRow && payload && payload->tag != DRAG_TYPE) {
        target = get_ITEM(*m_dropRow);
        if (target >= 0 && *m_dropRow != ListIndex()) {
            // Shown first, so the list shows where the write goes; not a pick.
            const bool wasBlocked = std::exchange(blocked, true);
            selectionModel()->setCurrentIndex(m_model->index(static_cast<int>(*m_dropRow)),
                                              QItemSelectionModel::ClearAndSelect);
            blocked = wasBlocked;
        }
    }
    const BankDrop decision = decideBankDrop(*m_services.writes->services().carrier, payload, DRAG_TYPE, target,
                                             m_services.writes->bank());
    return m_services.writes->drop(decision);
}

void ListBox_Prog_Class::dropEvent(QDropEvent* event)
{
    m_dropRow = indexAt(event->position().toPoint()).row();
    ProgramListBox::dropEvent(event);
    m_dropRow.reset();
}

QPixmap ListBox_Prog_Class::dragPicture() const
{
    return m_services.painter->dragPicture(m_services.writes->services().carrier->DRAG);
}

void ListBox_Prog_Class::startDrag(Qt::DropActions)
{
    const auto payload = dragRow(indexAt(m_pressPos).row());
    if (!payload)
        return;
    runDrag(*payload, dragPicture(), *m_services.writes->services().carrier);
}

void ListBox_Prog_Class::dragEnterEvent(QDragEnterEvent* event)
{
    if (payloadOf(event->mimeData()))
        acceptDrag(*event);
    else
        event->ignore();
}

void ListBox_Prog_Class::dragMoveEvent(QDragMoveEvent* event)
{
    if (!payloadOf(event->mimeData())) {
        event->ignore();
        return;
    }
    ProgramListBox::dragMoveEvent(event);
    dragOverRow(indexAt(event->position().toPoint()).row());
    acceptDrag(*event);
}

} // namespace vx
