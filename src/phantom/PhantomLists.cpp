#include "phantom/PhantomLists.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <array>

#include "base/Pictures.h"
#include "base/UiFonts.h"
#include "controls/NameFields.h"
#include "controls/PaintBlit.h"
#include "lists/DropAnswer.h"

namespace vx {

namespace {

constexpr QRgb kPhantomEvenRow = 0x353535;
constexpr QRgb kPhantomOddRow = 0x242424;
constexpr QRgb kPhantomSelected = 0x0093D9;
constexpr std::array<QRgb, 3> kPhantomColumnText{0xEEC139, 0xFFFFFF, 0x6098D7};

// The store's cell texts are UTF-8.
QString phantomCellText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string phantomCellBytes(const QString& text)
{
    return text.toStdString();
}

// The selected rows of a list, ascending.
std::vector<std::int64_t> phantomSelectedRows(const QAbstractItemView& view)
{
    std::vector<std::int64_t> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::int64_t phantomFirstSelectedRow(const QAbstractItemView& view)
{
    const std::vector<std::int64_t> rows = phantomSelectedRows(view);
    return rows.empty() ? -1 : rows.front();
}

} // namespace

// ---- rows of a tree widget ---------------------------------------------------------

void PhantomTreeRows::removeAllRows()
{
    const QSignalBlocker quiet(m_tree);
    m_tree.clear();
}

void PhantomTreeRows::addRow(const std::vector<std::string>& cells)
{
    const QSignalBlocker quiet(m_tree);
    auto* item = new QTreeWidgetItem(&m_tree);
    for (std::size_t c = 0; c < cells.size() && c < static_cast<std::size_t>(m_tree.columnCount()); ++c)
        item->setText(static_cast<int>(c), phantomCellText(cells[c]));
}

void PhantomTreeRows::setCell(std::int64_t row, std::int64_t column, const std::string& text)
{
    const QSignalBlocker quiet(m_tree);
    if (QTreeWidgetItem* item = m_tree.topLevelItem(static_cast<int>(row)); item && column >= 0)
        item->setText(static_cast<int>(column), phantomCellText(text));
}

std::string PhantomTreeRows::cell(std::int64_t row, std::int64_t column) const
{
    if (const QTreeWidgetItem* item = m_tree.topLevelItem(static_cast<int>(row)); item && column >= 0)
        return phantomCellBytes(item->text(static_cast<int>(column)));
    return {};
}

std::int64_t PhantomTreeRows::rowCount() const
{
    return m_tree.topLevelItemCount();
}

std::int64_t PhantomTreeRows::selectedRow() const
{
    return phantomFirstSelectedRow(m_tree);
}

std::vector<std::int64_t> PhantomTreeRows::selectedRows() const
{
    return phantomSelectedRows(m_tree);
}

void PhantomTreeRows::selectRow(std::int64_t row)
{
    const QSignalBlocker quiet(m_tree);
    if (row < 0 || row >= rowCount()) {
        m_tree.clearSelection();
        return;
    }
    QTreeWidgetItem* item = m_tree.topLevelItem(static_cast<int>(row));
    m_tree.setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_tree.scrollToItem(item);
}

void PhantomTreeRows::addToSelection(std::int64_t row)
{
    const QSignalBlocker quiet(m_tree);
    if (QTreeWidgetItem* item = m_tree.topLevelItem(static_cast<int>(row)))
        item->setSelected(true);
}

// ---- the bank list --------------------------------------------------------------------

PhantomBankListClass::PhantomBankListClass(RowPainter& painter, QWidget* parent) : List_BoxClass(painter, 2, parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnWidth(0, kNumberWidth);
    header()->setSectionsClickable(false);
}

void PhantomBankListClass::mouseDoubleClickEvent(QMouseEvent* event)
{
    List_BoxClass::mouseDoubleClickEvent(event);
    const int row = ListIndex();
    if (row < 0)
        return;
    Lastrow = row;
    // Bank names are not program names: Latin-1, no bound on their length.
    const QTreeWidgetItem* shown = topLevelItem(row);
    InPlaceNameEditor::open(*this, model()->index(row, 1), shown ? shown->text(1) : QString(), NameKind::PhantomBank,
                            [this](const QString& text) {
        if (QTreeWidgetItem* item = topLevelItem(static_cast<int>(Lastrow))) {
            const QSignalBlocker quiet(this);
            item->setText(1, text);
        }
        if (renamed)
            renamed(Lastrow);
    });
}

// ---- the program list ----------------------------------------------------------------

// The cell texts of the program list, four columns per row.
class PhantomProgRows final : public ProgramRowModel {
public:
    using ProgramRowModel::ProgramRowModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(cells.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        if (!index.isValid() || index.row() >= static_cast<int>(cells.size()))
            return {};
        return phantomCellText(cells[static_cast<std::size_t>(index.row())][1]);
    }
    // The editor's text reaches the rows through the list's rename, never here.
    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }
    void changed(int row) { emit dataChanged(index(row), index(row)); }
    void append(std::array<std::string, 4> row)
    {
        const int at = static_cast<int>(cells.size());
        beginInsertRows({}, at, at);
        cells.push_back(std::move(row));
        endInsertRows();
    }

    std::vector<std::array<std::string, 4>> cells;
};

namespace {

// Paints the program list's rows from their cell texts.
class PhantomProgDelegate final : public QStyledItemDelegate {
public:
    PhantomProgDelegate(PhantomProgListClass& list, PhantomProgRows& rows)
        : QStyledItemDelegate(&list), m_list(list), m_rows(rows)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        if (row < 0 || row >= static_cast<int>(m_rows.cells.size()))
            return;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        paintPhantomRow(*painter, m_list, option.rect, row, selected, row == m_list.selectedRow(),
                        &m_rows.cells[static_cast<std::size_t>(row)]);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), PhantomProgListClass::kRowHeight};
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        editor->setGeometry(m_list.cellBox(index.row(), PhantomProgListClass::Column::Name));
    }

    // One row: backgrounds, the selected rows' blue cells, the texts and the
    // send picture. `cells` null: an empty row below the last one.
    static void paintPhantomRow(QPainter& g, PhantomProgListClass& list, const QRect& rowBox, int row, bool selected,
                                bool firstSelected, const std::array<std::string, 4>* cells)
    {
        using Column = PhantomProgListClass::Column;
        const QColor plain = QColor::fromRgb(row % 2 == 0 ? kPhantomEvenRow : kPhantomOddRow);
        g.fillRect(rowBox, plain);
        g.setFont(helveticaFont(11));
        for (const Column column : {Column::Number, Column::Name, Column::Category, Column::Send}) {
            QRect box = list.cellBox(row, column);
            box.moveTop(rowBox.top());
            const int c = static_cast<int>(column);
            const bool blue = (selected || firstSelected) && c <= 1;
            if (blue)
                g.fillRect(box, QColor::fromRgb(kPhantomSelected));
            if (column == Column::Send) {
                if (row < PhantomProgListClass::kShownSlots || firstSelected)
                    drawSendPicture(g, list.pictures(), box);
                continue;
            }
            if (!cells)
                continue;
            g.setPen(blue ? QColor(Qt::black) : QColor::fromRgb(kPhantomColumnText[static_cast<std::size_t>(c)]));
            g.drawText(box.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       phantomCellText((*cells)[static_cast<std::size_t>(c)]));
        }
    }

    static void drawSendPicture(QPainter& g, Pictures& pictures, const QRect& box)
    {
        const QImage& big = pictures.picture2x(PictureId::SendPh_up);
        const QImage& icon = paintRatio(g) > 1 && !big.isNull() ? big : pictures.picture(PictureId::SendPh_up);
        g.save();
        g.setClipRect(box, Qt::IntersectClip);
        drawPicture(g, box.left() + 4, box.top() + 4, icon);
        g.restore();
    }

private:
    PhantomProgListClass& m_list;
    PhantomProgRows& m_rows;
};

} // namespace

PhantomProgListClass::PhantomProgListClass(Pictures& pictures, PhantomProgHooks hooks, QWidget* parent)
    : ProgramListBox(parent), m_pictures(pictures), m_hooks(std::move(hooks))
{
    m_model = new PhantomProgRows(this);
    setModel(m_model);
    setItemDelegate(new PhantomProgDelegate(*this, *m_model));
    setFont(helveticaFont(11));
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

PhantomProgListClass::~PhantomProgListClass() = default;

void PhantomProgListClass::removeAllRows()
{
    const QSignalBlocker quiet(this);
    m_model->begin();
    m_model->cells.clear();
    m_model->end();
}

void PhantomProgListClass::addRow(const std::vector<std::string>& cells)
{
    const QSignalBlocker quiet(this);
    std::array<std::string, 4> row;
    for (std::size_t c = 0; c < cells.size() && c < row.size(); ++c)
        row[c] = cells[c];
    m_model->append(std::move(row));
}

void PhantomProgListClass::setCell(std::int64_t row, std::int64_t column, const std::string& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column > 3)
        return;
    m_model->cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    m_model->changed(static_cast<int>(row));
}

std::string PhantomProgListClass::cell(std::int64_t row, std::int64_t column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > 3)
        return {};
    return m_model->cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::int64_t PhantomProgListClass::rowCount() const
{
    return static_cast<std::int64_t>(m_model->cells.size());
}

std::int64_t PhantomProgListClass::selectedRow() const
{
    return phantomFirstSelectedRow(*this);
}

std::vector<std::int64_t> PhantomProgListClass::selectedRows() const
{
    return phantomSelectedRows(*this);
}

void PhantomProgListClass::selectRow(std::int64_t row)
{
    const QSignalBlocker quiet(this);
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectOnly(static_cast<int>(row));
    scrollTo(m_model->index(static_cast<int>(row)));
}

void PhantomProgListClass::addToSelection(std::int64_t row)
{
    const QSignalBlocker quiet(this);
    if (row >= 0 && row < rowCount())
        selectionModel()->select(m_model->index(static_cast<int>(row)), QItemSelectionModel::Select);
}

void PhantomProgListClass::selectOnly(int row)
{
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

PhantomProgListClass::Column PhantomProgListClass::columnAt(int x) const
{
    const int width = viewport()->width();
    if (x < 0 || x >= width)
        return Column::None;
    if (x < kNumberWidth)
        return Column::Number;
    if (x < kNumberWidth + kNameWidth)
        return Column::Name;
    if (x < width - kSendWidth)
        return Column::Category;
    return Column::Send;
}

QRect PhantomProgListClass::cellBox(int row, Column column) const
{
    const int width = viewport()->width();
    const int top = row * kRowHeight - verticalOffset();
    switch (column) {
    case Column::Number:
        return {0, top, kNumberWidth, kRowHeight};
    case Column::Name:
        return {kNumberWidth, top, kNameWidth, kRowHeight};
    case Column::Category:
        return {kNumberWidth + kNameWidth, top, std::max(0, width - kSendWidth - kNumberWidth - kNameWidth),
                kRowHeight};
    case Column::Send:
        return {width - kSendWidth, top, kSendWidth, kRowHeight};
    case Column::None:
        break;
    }
    return {};
}

void PhantomProgListClass::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    const int row = indexAt(m_pressPos).row();
    const bool contextual = event->button() == Qt::RightButton;
    if (contextual) {
        // The menu acts on the rows selected before the click.
        if (selectedRow() >= 0 && m_hooks.contextMenu)
            m_hooks.contextMenu(viewport()->mapToGlobal(m_pressPos));
        event->accept();
        return;
    }
    if ((m_hooks.gonot && *m_hooks.gonot) || row < 0 || row >= rowCount()) {
        ProgramListBox::mousePressEvent(event);
        return;
    }
    // A row without a name is no program: the click does nothing at all.
    if (cell(row, 1).empty()) {
        event->accept();
        return;
    }
    switch (columnAt(m_pressPos.x())) {
    case Column::Name:
        ProgramListBox::mousePressEvent(event);
        if (m_hooks.nameClicked)
            m_hooks.nameClicked(row);
        return;
    case Column::Category:
        if (!selectionModel()->isSelected(m_model->index(row)) || selectedRow() != row)
            selectOnly(row);
        if (m_hooks.categoryClicked)
            m_hooks.categoryClicked(row);
        event->accept();
        return;
    case Column::Send:
        if (selectedRow() != row)
            selectOnly(row);
        if (m_hooks.sendClicked)
            m_hooks.sendClicked(row);
        event->accept();
        return;
    case Column::Number:
    case Column::None:
        break;
    }
    ProgramListBox::mousePressEvent(event);
}

void PhantomProgListClass::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::int64_t row = selectedRow();
    event->accept();
    if (row < 0 || (m_hooks.canRename && !m_hooks.canRename(row)))
        return;
    Lastrow = row;
    const QModelIndex name = m_model->index(static_cast<int>(row));
    InPlaceNameEditor::open(*this, name, name.data(Qt::EditRole).toString().trimmed(), NameKind::Program,
                            [this](const QString& text) {
                        setCell(Lastrow, 1, phantomCellBytes(text));
                        if (m_hooks.renamed)
                            m_hooks.renamed(Lastrow);
                    });
}

void PhantomProgListClass::paintEvent(QPaintEvent* event)
{
    ProgramListBox::paintEvent(event);
    // The empty rows below the last one keep the row colours and the send
    // picture, up to the hundredth row.
    const int rows = static_cast<int>(rowCount());
    QPainter g(viewport());
    const int height = viewport()->height();
    for (int row = rows;; ++row) {
        const QRect box(0, row * kRowHeight - verticalOffset(), viewport()->width(), kRowHeight);
        if (box.top() >= height)
            break;
        if (box.bottom() < 0)
            continue;
        PhantomProgDelegate::paintPhantomRow(g, *this, box, row, false, false, nullptr);
    }
}

void PhantomProgListClass::startDrag(Qt::DropActions)
{
    if (!m_hooks.dragRows || !m_hooks.carrier)
        return;
    const auto payload = m_hooks.dragRows(indexAt(m_pressPos).row());
    if (!payload)
        return;
    runDrag(*payload, m_hooks.dragPicture ? m_hooks.dragPicture() : QPixmap(), *m_hooks.carrier);
}

void PhantomProgListClass::dragEnterEvent(QDragEnterEvent* event)
{
    if (payloadOf(event->mimeData()))
        acceptDrag(*event);
    else
        event->ignore();
}

void PhantomProgListClass::dragMoveEvent(QDragMoveEvent* event)
{
    if (!payloadOf(event->mimeData())) {
        event->ignore();
        return;
    }
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0 && m_hooks.dragOver)
        m_hooks.dragOver(row);
    acceptDrag(*event);
}

bool PhantomProgListClass::dropPayload(const std::optional<DragPayload>& payload)
{
    return m_hooks.drop && m_hooks.drop(payload);
}

} // namespace vx
