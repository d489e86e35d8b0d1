#include "lists/ListBox_ProgLib_Class.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "state/ListsState.h"
#include "base/Dialogs.h"
#include "state/GonotGuard.h"
#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/PaintBlit.h"
#include "controls/RenameDialog.h"
#include "files/FileTypes.h"
#include "files/WholeFile.h"
#include "library/Library_Class.h"
#include "lists/DropAnswer.h"
#include "lists/KeptScrollBar.h"
#include "lists/LibraryCommands.h"
#include "lists/LibraryListPlans.h"
#include "lists/RowPainter.h"

namespace vx {

// Rows carry no data of their own: the delegate paints from the library.
class LibraryRowModel final : public ProgramRowModel {
public:
    LibraryRowModel(const std::int64_t& rows, QObject* parent) : ProgramRowModel(parent), m_rows(rows) {}
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows);
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    const std::int64_t& m_rows;
};

namespace {

// Every row at paint time: the library's painter for the row height, then
// the send icon while Auto Audition is off.
class LibraryRowDelegate final : public QStyledItemDelegate {
public:
    LibraryRowDelegate(ListBox_ProgLib_Class& list, ListsState& lists, const SynthState& synth, RowPainter& painter, Pictures* pictures)
        : QStyledItemDelegate(&list), m_list(list), m_lists(lists), m_synth(synth), m_painter(painter), m_pictures(pictures)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Library_Class& library = m_lists.PLIB;
        m_painter.paintLibraryCell(*painter, option.rect, m_list.rowHeight(), library, library.Current_Cat,
                                   index.row(), option.state.testFlag(QStyle::State_Selected), m_synth.VX_ARC);
        if (m_pictures && !m_list.isAUTO()) {
            const QPointF at = QPointF(option.rect.topLeft()) +
                               ListBox_ProgLib_Class::sendIconPlace(m_list.rowHeight(), option.rect.width());
            painter->save();
            painter->setClipRect(option.rect);
            drawPicture(*painter, at.x(), at.y(), m_pictures->SendPh_up());
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), static_cast<int>(m_list.rowHeight())};
    }
    // A row whose texts show elided says them whole in its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        Library_Class& library = m_lists.PLIB;
        if (!event || event->type() != QEvent::ToolTip || index.row() < 0
            || index.row() >= library.getCatSize(library.Current_Cat))
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // A row spans the viewport, as painted.
        const int width = view ? view->viewport()->width() : option.rect.width();
        RowPainter::answerToolTip(*event, view,
                                  libraryRowPicture(List_Module::layoutOf(m_list.rowHeight()), library,
                                                    library.Current_Cat, index.row(),
                                                    option.state.testFlag(QStyle::State_Selected), width,
                                                    m_synth.VX_ARC),
                                  width);
        return true;
    }

private:
    ListBox_ProgLib_Class& m_list;
    ListsState& m_lists;
    const SynthState& m_synth;
    RowPainter& m_painter;
    Pictures* m_pictures;
};

constexpr std::int64_t kExpanded = List_Module::kExpandedHeight;
// The send icon: in expanded rows at (240, 8); in the others 80 pixels in
// from the cell's right edge, centred on the row (a 15-pixel icon).
constexpr int kIconHeight = 15;
constexpr int kIconWidth = 43;

} // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(LibraryListServices services, QWidget* parent)
    : ProgramListBox(parent), m_services(std::move(services))
{
    m_model = new LibraryRowModel(m_rows, this);
    setModel(m_model);
    setItemDelegate(new LibraryRowDelegate(*this, *m_services.lists, m_services.program->synth, *m_services.painter, m_services.pictures));
    if (m_services.viewModes) {
        m_rowHeight = m_services.viewModes->RowsHeight;
        m_services.viewModes->follow(this);
    }
    m_services.commands->listen(this, [this] { changed(); });
    rebuildRows(currentCategory());
}

ListBox_ProgLib_Class::~ListBox_ProgLib_Class()
{
    m_services.commands->unlisten(this);
    if (m_services.viewModes)
        m_services.viewModes->leave(this);
}

std::int64_t ListBox_ProgLib_Class::currentCategory() const
{
    return m_services.lists->PLIB.Current_Cat;
}

void ListBox_ProgLib_Class::changed()
{
    if (m_owner)
        m_owner->ChangeCategory();
    else
        fun_DisplayCat(currentCategory());
}

bool ListBox_ProgLib_Class::isAUTO() const
{
    return m_owner && m_owner->isAUTO();
}

// ---- rows and selection -------------------------------------------------------

std::int64_t ListBox_ProgLib_Class::ListIndex() const
{
    const std::vector<std::int64_t> rows = get_Selected();
    return rows.empty() ? -1 : rows.front();
}

std::vector<std::int64_t> ListBox_ProgLib_Class::get_Selected() const
{
    std::vector<std::int64_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (index.row() < m_rows)
            rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool ListBox_ProgLib_Class::Assert() const
{
    return m_rows > 0 && ListIndex() >= 0;
}

bool ListBox_ProgLib_Class::notAsserted(std::int64_t index) const
{
    return index < 0 || m_rows == 0 || index >= m_rows;
}

std::string ListBox_ProgLib_Class::get_Name(std::int64_t index) const
{
    return m_services.lists->PLIB.get_Name(currentCategory(), index);
}

void ListBox_ProgLib_Class::selectRow(std::int64_t row)
{
    const bool wasBlocked = std::exchange(m_blocked, true);
    if (row < 0 || row >= m_rows)
        selectionModel()->clearSelection();
    else
        selectionModel()->setCurrentIndex(m_model->index(static_cast<int>(row)), QItemSelectionModel::ClearAndSelect);
    m_blocked = wasBlocked;
}

// ---- display -----------------------------------------------------------------

void ListBox_ProgLib_Class::rebuildRows(std::int64_t c)
{
    Library_Class& library = m_services.lists->PLIB;
    library.Current_Cat = c;
    const bool wasBlocked = std::exchange(m_blocked, true);
    m_model->begin();
    m_rows = library.getCatSize(c);
    m_model->end();
    // Laid out now, so that a paint or a selection that follows sees the rows.
    executeDelayedItemsLayout();
    m_blocked = wasBlocked;
}

void ListBox_ProgLib_Class::fun_DisplayCat(std::int64_t c)
{
    rebuildRows(c);
    setVisible(m_rows > 0);
    setHeight();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListBox_ProgLib_Class::Select_CurCat(std::int64_t c)
{
    m_services.commands->Select_CurCat(c);
    scrollToTop();
}

void ListBox_ProgLib_Class::setHeight()
{
    const std::int64_t parentHeight = m_owner ? m_owner->getParentHeight() : 0;
    if (parentHeight <= 0)
        return;
    const LibraryListPlans::ListHeight fit = LibraryListPlans::setHeight(parentHeight, y(), m_rows, m_rowHeight);
    resize(width(), static_cast<int>(std::max<std::int64_t>(fit.height, 0)));
    setVerticalScrollBarPolicy(fit.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ListBox_ProgLib_Class::RefreshMe()
{
    selectRow(ListIndex());
    viewport()->update();
}

void ListBox_ProgLib_Class::resizeEvent(QResizeEvent* event)
{
    ProgramListBox::resizeEvent(event);
    showRowsOnScreen(*m_services.painter, m_rowHeight);
}

void ListBox_ProgLib_Class::Change_View(std::int64_t mode)
{
    m_rowHeight = List_Module::rowHeightOf(mode);
    showRowsOnScreen(*m_services.painter, m_rowHeight);
    m_model->relayout();
    RefreshMe();
}

// ---- auditions ------------------------------------------------------------------

void ListBox_ProgLib_Class::Change_LibSelection(std::int64_t row)
{
    if (isAUTO() && !notAsserted(row))
        m_services.commands->SEND(row);
}

void ListBox_ProgLib_Class::send_LibSelection(std::int64_t row)
{
    if (!isAUTO() && !notAsserted(row))
        m_services.commands->SEND(row);
}

void ListBox_ProgLib_Class::Action()
{
    ProgramParts app = *m_services.program;
    if (app.editor.GONOT || !Assert() || !isAUTO())
        return;
    GonotGuard guard(app.editor.GONOT);
    SEND(ListIndex());
}

void ListBox_ProgLib_Class::SEND(std::int64_t index)
{
    m_services.commands->SEND(index);
}

QPointF ListBox_ProgLib_Class::sendIconPlace(std::int64_t rowHeight, int width)
{
    if (rowHeight == kExpanded)
        return {240.0, 8.0};
    return {static_cast<qreal>(width - 80), static_cast<qreal>(rowHeight - kIconHeight) / 2.0};
}

bool ListBox_ProgLib_Class::hitsSendIcon(std::int64_t rowHeight, int width, QPointF inCell)
{
    // Every bound is exclusive: the area is one pixel larger at the top and
    // left than the icon, as the original places it.
    const QPointF at = sendIconPlace(rowHeight, width);
    const qreal left = at.x();
    const qreal top = rowHeight == kExpanded ? at.y() - 1 : at.y();
    const qreal bottom = rowHeight == kExpanded ? 23.0 : at.y() + kIconHeight;
    return inCell.x() > left && inCell.x() < left + kIconWidth && inCell.y() > top && inCell.y() < bottom;
}

std::int64_t ListBox_ProgLib_Class::sendIconRowAt(const QPoint& at) const
{
    const QModelIndex index = indexAt(at);
    if (!index.isValid() || m_rows == 0)
        return -1;
    const QRect cell = visualRect(index);
    return hitsSendIcon(m_rowHeight, cell.width(), QPointF(at - cell.topLeft())) ? index.row() : -1;
}

// ---- owner events ---------------------------------------------------------------

void ListBox_ProgLib_Class::showEvent(QShowEvent* event)
{
    ProgramListBox::showEvent(event);
    if (!std::exchange(m_opened, true) && m_owner)
        m_owner->OpenMe();
}

void ListBox_ProgLib_Class::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    ProgramListBox::selectionChanged(selected, deselected);
    if (m_blocked || m_services.program->editor.GONOT || !Assert())
        return;
    Change_LibSelection(ListIndex());
}

void ListBox_ProgLib_Class::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    const QModelIndex index = indexAt(m_pressPos);
    if (event->button() == Qt::RightButton) {
        // A contextual click outside the selection selects the clicked row
        // first, so the menu names the rows its command acts on.
        if (index.isValid() && !selectionModel()->isSelected(index))
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        PopUp(m_pressPos);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const std::int64_t iconRow = sendIconRowAt(m_pressPos);
        if (iconRow >= 0) {
            // The icon's click sends its row and changes the selection no further.
            if (iconRow != ListIndex())
                selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            send_LibSelection(ListIndex());
            event->accept();
            return;
        }
    }
    ProgramListBox::mousePressEvent(event);
}

void ListBox_ProgLib_Class::mouseDoubleClickEvent(QMouseEvent* event)
{
    ProgramListBox::mouseDoubleClickEvent(event);
    RenameItem();
}

// ---- commands ---------------------------------------------------------------------

void ListBox_ProgLib_Class::PopUp(const QPoint& at)
{
    if (!isEnabled() || !Assert())
        return;
    const std::vector<std::int64_t> rows = get_Selected();
    const auto texts = LibraryListPlans::menuTexts(m_services.lists->PLIB, currentCategory(), rows);
    const QPoint global = viewport()->mapToGlobal(at);
    const std::int64_t chosen = popUpTexts(m_services.popups, std::vector<std::string>(texts.begin(), texts.end()),
                                           MenuPlace::screen(global.x(), global.y()));
    LibraryCommands& commands = *m_services.commands;
    switch (chosen) {
    case LibraryListPlans::kCopy:
        commands.fun_CopyProgramsFromLib(rows);
        break;
    case LibraryListPlans::kPaste:
        commands.fun_Add_FromCopyToLib(currentCategory());
        break;
    case LibraryListPlans::kCut:
        commands.fun_CopyProgramsFromLib(rows);
        commands.fun_DeleteSelected(rows);
        break;
    case LibraryListPlans::kDelete:
        commands.fun_DeleteSelected(rows);
        break;
    case LibraryListPlans::kRename:
        RenameItem();
        break;
    case LibraryListPlans::kSelectAll: {
        // Selecting every row auditions none of them.
        const bool wasBlocked = std::exchange(m_blocked, true);
        selectAll();
        m_blocked = wasBlocked;
        break;
    }
    default:
        break;
    }
}

void ListBox_ProgLib_Class::RenameItem()
{
    if (!Assert() || !m_services.openRename)
        return;
    if (renwin* dialog = m_services.openRename())
        dialog->Set_RenameLib(currentCategory(), ListIndex(), QStringLiteral("LL"));
}

void ListBox_ProgLib_Class::fun_DeleteSelected()
{
    m_services.commands->fun_DeleteSelected(get_Selected());
}

void ListBox_ProgLib_Class::fun_CopyProgramsFromLib()
{
    if (Assert())
        m_services.commands->fun_CopyProgramsFromLib(get_Selected());
}

void ListBox_ProgLib_Class::fun_MoveFromCurCatToOtherCat(std::int64_t c)
{
    m_services.commands->fun_MoveFromCurCatToOtherCat(get_Selected(), c);
}

void ListBox_ProgLib_Class::fun_WriteProgramsFromLib()
{
    const std::int64_t first = m_owner ? m_owner->getCurProgram() : -1;
    m_services.commands->fun_WriteProgramsFromLib(first, get_Selected());
}

void ListBox_ProgLib_Class::Drop_File_toLib(const QString& path)
{
    if (path.isEmpty())
        return;
    // Taken as IMPORT takes the file the dialog chose, short or unreadable
    // ones included, so the user hears the same answer either way.
    const Block contents = ZZZZZ::Open_File(path).value_or(Block());
    m_services.commands->Import_Data(contents, QFileInfo(path).fileName().toStdString());
}

// ---- drag and drop -------------------------------------------------------------

std::optional<DragPayload> ListBox_ProgLib_Class::dragRow(std::int64_t row)
{
    if (notAsserted(row))
        return std::nullopt;
    Library_Class& library = m_services.lists->PLIB;
    std::vector<VX_Program> dragged;
    for (const std::int64_t r : get_Selected()) {
        VX_Program program;
        program.SetData(library.getItem(r, currentCategory()));
        if (program.hasWholeRecord())
            dragged.push_back(std::move(program));
    }
    return m_services.commands->carrier().startDrag(DragTags::kLibrary, std::move(dragged), currentCategory(), row);
}

void ListBox_ProgLib_Class::dragOverRow(std::int64_t row)
{
    m_services.commands->carrier().Source_B(currentCategory(), notAsserted(row) ? -1 : row);
}

bool ListBox_ProgLib_Class::dropPayload(const std::optional<DragPayload>& payload)
{
    return m_services.commands->drop_toLibList(payload, currentCategory(), DragTags::kLibrary);
}

QPixmap ListBox_ProgLib_Class::dragPicture() const
{
    const std::vector<std::int64_t> rows = get_Selected();
    const std::vector<VX_Program>& dragged = m_services.commands->carrier().DRAG;
    if (rows.empty())
        return {};
    return m_services.painter->get_DragPicture(dragged, rows.front(), rows.back(), viewport()->width(),
                                               static_cast<int>(m_rowHeight), m_services.program->synth.VX_ARC);
}

QStringList ListBox_ProgLib_Class::libraryFilesOf(const QMimeData* mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && VX_FileTypes::VX_Library().matches(url.fileName().toStdString()))
            files << url.toLocalFile();
    return files;
}

void ListBox_ProgLib_Class::startDrag(Qt::DropActions)
{
    const auto payload = dragRow(indexAt(m_pressPos).row());
    if (!payload)
        return;
    runDrag(*payload, dragPicture(), m_services.commands->carrier());
}

void ListBox_ProgLib_Class::dragEnterEvent(QDragEnterEvent* event)
{
    if (payloadOf(event->mimeData()) || !libraryFilesOf(event->mimeData()).isEmpty())
        acceptDrag(*event);
    else
        event->ignore();
}

void ListBox_ProgLib_Class::dragMoveEvent(QDragMoveEvent* event)
{
    const bool files = !libraryFilesOf(event->mimeData()).isEmpty();
    if (!payloadOf(event->mimeData()) && !files) {
        event->ignore();
        return;
    }
    if (!files)
        dragOverRow(indexAt(event->position().toPoint()).row());
    acceptDrag(*event);
}

void ListBox_ProgLib_Class::dropEvent(QDropEvent* event)
{
    const QStringList files = libraryFilesOf(event->mimeData());
    const auto payload = payloadOf(event->mimeData());
    if ((!payload && files.isEmpty()) || !acceptDrag(*event)) {
        event->ignore();
        return;
    }
    if (payload) {
        dropPayload(payload);
        return;
    }
    for (const QString& file : files)
        Drop_File_toLib(file);
}

} // namespace vx
