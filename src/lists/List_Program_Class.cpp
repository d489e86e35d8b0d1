#include "lists/List_Program_Class.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "state/ProgramNumber.h"
#include "base/Dialogs.h"
#include "base/UiFonts.h"
#include "lists/DropAnswer.h"
#include "lists/RowPainter.h"
#include "state/ListsState.h"
#include "state/BankState.h"
#include "state/SynthState.h"

namespace vx {

// Rows carry no data of their own: the delegate paints the list's programs.
class ProgramCopyRowModel final : public QAbstractListModel {
public:
    ProgramCopyRowModel(const std::vector<VX_Program>& programs, QObject* parent)
        : QAbstractListModel(parent), m_programs(programs)
    {
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_programs.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(m_programs.size()))
            return {};
        return latin1Text(m_programs[static_cast<std::size_t>(index.row())].trimName());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    QStringList mimeTypes() const override { return {QString::fromLatin1(kProgramDragMime)}; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }

    void begin() { beginResetModel(); }
    void end() { endResetModel(); }
    void relayout()
    {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

private:
    const std::vector<VX_Program>& m_programs;
};

namespace {

class ProgramCopyRowDelegate final : public QStyledItemDelegate {
public:
    ProgramCopyRowDelegate(List_Program_Class& list, const ProgramCopyListServices& services)
        : QStyledItemDelegate(&list), m_list(list), m_services(services)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const VX_Program* p = m_list.PROG(index.row());
        if (!p)
            return;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QRect row = option.rect;
        const QRect number(row.left(), row.top(), List_Program_Class::kNumberWidth, row.height());
        const QRect program(number.right() + 1, row.top(), row.width() - number.width(), row.height());
        const bool arc = m_services.synth->VX_ARC;
        m_services.painter->paintCell(*painter, number, RowCell::Number, m_list.rowHeight(), *p, index.row(),
                                      selected, arc);
        m_services.painter->paintCell(*painter, program, RowCell::Copy, m_list.rowHeight(), *p, index.row(),
                                      selected, arc);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), static_cast<int>(m_list.rowHeight())};
    }
    // A row whose cell shows a text elided says it whole in its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const VX_Program* p = m_list.PROG(index.row());
        if (!event || event->type() != QEvent::ToolTip || !p)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // A row spans the viewport, as painted.
        const int width = (view ? view->viewport()->width() : option.rect.width()) - List_Program_Class::kNumberWidth;
        const RowPicture row = rowPicture(RowCell::Copy, List_Module::layoutOf(m_list.rowHeight()), *p, 0,
                                          option.state.testFlag(QStyle::State_Selected), width, kRowMargin,
                                          m_services.synth->VX_ARC);
        RowPainter::answerToolTip(*event, view, row, width);
        return true;
    }

private:
    List_Program_Class& m_list;
    const ProgramCopyListServices& m_services;
};

// "001  NAME": a row as the menu names it.
std::string rowText(std::int64_t row, const VX_Program& p)
{
    return Declaration_Module::FormatPrg(row) + "  " + p.trimName();
}

} // namespace

List_Program_Class::List_Program_Class(ProgramCopyListServices services, QWidget* parent)
    : ProgramListBox(parent), m_services(std::move(services))
{
    m_model = new ProgramCopyRowModel(m_programs, this);
    setModel(m_model);
    setItemDelegate(new ProgramCopyRowDelegate(*this, m_services));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

List_Program_Class::~List_Program_Class()
{
    // The rename dialog must not write into a list that is gone.
    if (m_rename && m_rename->LPC == this)
        m_rename->close();
}

const VX_Program* List_Program_Class::PROG(std::int64_t row) const
{
    if (row < 0 || row >= PRG_COUNT())
        return nullptr;
    return &m_programs[static_cast<std::size_t>(row)];
}

VX_Program* List_Program_Class::programAt(std::int64_t row)
{
    return const_cast<VX_Program*>(PROG(row));
}

// ---- filling ------------------------------------------------------------------

std::vector<VX_Program> List_Program_Class::bankPrograms(const std::function<bool(const VX_Program&)>& take) const
{
    std::vector<VX_Program> taken;
    for (std::int64_t n = 0; n < kBankProgramCount; ++n) {
        const VX_Program& p = m_services.bank->EVL_PROG[static_cast<std::size_t>(n)];
        if (take(p))
            taken.push_back(p);
    }
    return taken;
}

void List_Program_Class::Populate_Cat(std::int64_t category)
{
    // A category byte above 8 reads as 8.
    fill(bankPrograms([category](const VX_Program& p) { return p.category() == category; }));
}

void List_Program_Class::Populate_Bank(std::int64_t bank)
{
    if (bank < 0 || bank > 2)
        return;
    std::vector<VX_Program> taken;
    for (std::int64_t n = 100 * bank; n < 100 * bank + 100; ++n)
        taken.push_back(m_services.bank->EVL_PROG[static_cast<std::size_t>(n)]);
    fill(std::move(taken));
}

void List_Program_Class::Populate_Arp()
{
    fill(bankPrograms([](const VX_Program& p) { return p.Arp_ON(); }));
}

void List_Program_Class::Populate_ALL()
{
    fill(bankPrograms([](const VX_Program&) { return true; }));
}

void List_Program_Class::Populate_PHAN()
{
    std::vector<VX_Program> phantom = m_services.phantomPrograms ? m_services.phantomPrograms() : std::vector<VX_Program>();
    // No bank shown yet: its programs hold no data, and the list stays empty.
    std::erase_if(phantom, [](const VX_Program& p) { return !p.Data; });
    fill(std::move(phantom));
}

void List_Program_Class::Populate_KIDS(const List_Program_Class& source)
{
    if (source.PRG_COUNT() == 0)
        return;
    fill(std::vector<VX_Program>(source.m_programs));
}

void List_Program_Class::fill(std::vector<VX_Program> programs)
{
    if (static_cast<std::int64_t>(programs.size()) > kCapacity)
        programs.resize(static_cast<std::size_t>(kCapacity));
    // Each row keeps a copy of the record only.
    m_programs.clear();
    m_programs.reserve(programs.size());
    for (const VX_Program& p : programs) {
        VX_Program copy;
        copy.Data = p.Data;
        m_programs.push_back(std::move(copy));
    }
    Render();
    try_to_set_list();
}

bool List_Program_Class::addProgram(const VX_Program& program, bool reset)
{
    if (reset)
        Reset();
    if (PRG_COUNT() >= kCapacity)
        return false;
    VX_Program copy;
    copy.Data = program.Data;
    m_programs.push_back(std::move(copy));
    Render();
    return true;
}

void List_Program_Class::Reset()
{
    m_programs.clear();
    Render();
}

void List_Program_Class::Render()
{
    const bool wasBlocked = std::exchange(blocked, true);
    m_model->begin();
    m_model->end();
    executeDelayedItemsLayout();
    blocked = wasBlocked;
}

void List_Program_Class::try_to_set_list()
{
    const int selected = assertSelection() ? static_cast<int>(get_Selected().front()) : -1;
    if (selected >= 0 || PRG_COUNT() == 0)
        return;
    // A user's choice of row 0: the owner hears of it.
    selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::ClearAndSelect);
}

// ---- selection ----------------------------------------------------------------

void List_Program_Class::setListindex(std::int64_t row)
{
    const bool wasBlocked = std::exchange(blocked, true);
    if (row >= 0 && row < PRG_COUNT())
        selectionModel()->setCurrentIndex(m_model->index(static_cast<int>(row)), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    blocked = wasBlocked;
    RefreshMe();
}

void List_Program_Class::RefreshMe()
{
    viewport()->update();
}

void List_Program_Class::Change_View(std::int64_t mode)
{
    m_rowHeight = List_Module::rowHeightOf(mode);
    m_model->relayout();
    RefreshMe();
}

std::vector<std::int64_t> List_Program_Class::get_Selected() const
{
    std::vector<std::int64_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (index.row() < PRG_COUNT())
            rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool List_Program_Class::assertSelection() const
{
    return PRG_COUNT() > 0 && !get_Selected().empty();
}

void List_Program_Class::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (blocked || !assertSelection())
        return;
    emit SET_PROGRAM(*PROG(get_Selected().front()));
}

// ---- mouse and keys ---------------------------------------------------------

void List_Program_Class::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        const int row = indexAt(m_pressPos).row();
        if (row >= 0) {
            // A right-click outside the selection selects the clicked row first.
            if (!selectionModel()->isSelected(m_model->index(row)))
                selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
            PopUp_Menu(row, m_pressPos);
        }
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

// ---- context menu -------------------------------------------------------------

std::vector<std::string> List_Program_Class::menuTexts(std::int64_t row) const
{
    std::vector<std::string> texts(6);
    const std::vector<std::int64_t> selected = get_Selected();
    const VX_Program* clicked = PROG(row);
    if (selected.empty() || !clicked)
        return {};
    const Library_Class& clipboard = m_services.lists->PLIB;
    if (selected.size() == 1) {
        const std::string named = rowText(row, *clicked);
        texts[kCopy] = "Copy: " + named;
        if (clipboard.COPY_COUNT() > 0)
            texts[kPaste] = "Paste: " + clipboard.Copy_RangeString(true);
        texts[kRename] = "Rename: " + named;
        texts[kInitialize] = "Initialize: " + named;
    } else {
        const std::string range =
            List_Module::String_List_Program_Range(m_programs, selected.front(), selected.back());
        texts[kCopy] = "Copy: " + range;
        texts[kInitialize] = "Initialize: " + range;
    }
    texts[kSeparator] = std::string("-");
    texts[kClearAll] = std::string("Clear All");
    return texts;
}

void List_Program_Class::PopUp_Menu(std::int64_t row, const QPoint& at)
{
    std::vector<std::string> texts = menuTexts(row);
    if (texts.empty())
        return;
    for (std::string& text : texts)
        text = latin1ToUtf8(text);
    const QPoint global = viewport()->mapToGlobal(at);
    switch (popUpTexts(m_services.popups, texts, MenuPlace::screen(global.x(), global.y()))) {
    case kCopy:
        EXE_CopyFromBank();
        break;
    case kPaste:
        EXE_PasteToBank();
        break;
    case kRename:
        EXE_RenameProgram(row);
        break;
    case kInitialize:
        EXE_Initialize();
        break;
    case kClearAll:
        Reset();
        break;
    default:
        break;
    }
}

void List_Program_Class::EXE_CopyFromBank()
{
    Library_Class& clipboard = m_services.lists->PLIB;
    clipboard.clearCopy();
    for (const std::int64_t row : get_Selected())
        clipboard.copy_Add_OneProgram(*PROG(row), false);
}

void List_Program_Class::EXE_PasteToBank()
{
    if (!assertSelection() || disable_Paste)
        return;
    // A copy of the clipboard: pasting must not read what it appends to.
    const std::vector<VX_Program> programs = m_services.lists->PLIB.COPY;
    for (const VX_Program& p : programs)
        if (!addProgram(p, false))
            break;
}

void List_Program_Class::EXE_RenameProgram(std::int64_t row)
{
    if (!PROG(row) || !m_services.openRename)
        return;
    renwin* dialog = m_services.openRename();
    if (!dialog)
        return;
    m_rename = dialog;
    dialog->Set_List_Program_Rename(*this, row);
}

void List_Program_Class::EXE_Initialize()
{
    if (!m_services.factory)
        return;
    // The named rows' programs become the initial program, in place.
    for (const std::int64_t row : get_Selected())
        m_programs[static_cast<std::size_t>(row)].INITIALIZE(m_services.factory);
    RefreshMe();
}

// ---- drag and drop ------------------------------------------------------------

std::optional<DragPayload> List_Program_Class::dragRow(std::int64_t row)
{
    if (row < 0 || row >= PRG_COUNT())
        return std::nullopt;
    auto payload = m_services.lists->DRAG_P.drag_row_List_Program(m_programs, get_Selected(), DRAG_TYPE, row);
    m_ownDrag = payload ? payload->generation : 0;
    return payload;
}

bool List_Program_Class::dropPayload(const std::optional<DragPayload>& payload)
{
    drag_Class_Prg& carrier = m_services.lists->DRAG_P;
    if (!payload || !carrier.carries(*payload))
        return false;
    // A drag that started here and ends here adds nothing.
    if (payload->generation == m_ownDrag)
        return false;
    using namespace DragTags;
    const std::string_view tag = payload->tag;
    const bool taken = tag == kKids || tag == kLibrary || tag == kBank || tag == kPhantom || tag == kCopyList;
    if (!taken) {
        carrier.reset();
        return false;
    }
    const std::vector<VX_Program> carried = carrier.DRAG;
    carrier.reset();
    for (const VX_Program& p : carried)
        if (!addProgram(p, false))
            break;
    return true;
}

void List_Program_Class::startDrag(Qt::DropActions)
{
    const auto payload = dragRow(indexAt(m_pressPos).row());
    if (!payload)
        return;
    runDrag(*payload, m_services.painter->dragPicture(m_services.lists->DRAG_P.DRAG), m_services.lists->DRAG_P);
    m_ownDrag = 0;
}

void List_Program_Class::dragEnterEvent(QDragEnterEvent* event)
{
    if (payloadOf(event->mimeData()))
        acceptDrag(*event);
    else
        event->ignore();
}

void List_Program_Class::dragMoveEvent(QDragMoveEvent* event)
{
    if (payloadOf(event->mimeData()))
        acceptDrag(*event);
    else
        event->ignore();
}

} // namespace vx
