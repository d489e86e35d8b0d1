#include "library/SnapshotGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/UiFonts.h"
#include "controls/NameFields.h"
#include "library/SnapshotCellDelegate.h"
#include "library/SnapshotRows.h"
#include "lists/ProgramListBox.h"

namespace vx {

namespace {

constexpr QRgb kGridLine = 0x8C8C8C;

} // namespace

SnapshotGrid::SnapshotGrid(const QSnapShots& snapshots, const bool& arc, Pictures& pictures, QWidget* parent)
    : QTreeView(parent)
{
    m_rows = new SnapshotRows(snapshots, arc, this);
    setModel(m_rows);
    setItemDelegate(new SnapshotCellDelegate(pictures, this));
    setFont(helveticaFont(12));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    // No focus frame on the current row: the cells draw everything.
    setAllColumnsShowFocus(false);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    QHeaderView& heading = *header();
    heading.setFont(helveticaFont(12));
    heading.setSectionsClickable(false);
    heading.setSectionsMovable(false);
    heading.setSortIndicatorShown(false);
    heading.setStretchLastSection(false);
    heading.setMinimumSectionSize(0);
    heading.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading.setSectionResizeMode(QHeaderView::Fixed);
    heading.setSectionResizeMode(SnapshotRows::Category, QHeaderView::Stretch);
    heading.resizeSection(SnapshotRows::Number, kNumberWidth);
    heading.resizeSection(SnapshotRows::Program, kNameWidth);
    heading.resizeSection(SnapshotRows::Send, kSendWidth);
}

int SnapshotGrid::rowAt(const QPoint& at) const
{
    return indexAt(at).row();
}

QRect SnapshotGrid::cellBox(int row, int column) const
{
    return visualRect(m_rows->index(row, column));
}

int SnapshotGrid::selectedRow() const
{
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void SnapshotGrid::selectRow(int row)
{
    if (row < 0 || row >= m_rows->rowCount())
        selectionModel()->clearSelection();
    else
        selectionModel()->setCurrentIndex(m_rows->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

InPlaceNameEditor* SnapshotGrid::editName(int row, const QString& text, std::function<void(const QString&)> edited)
{
    return InPlaceNameEditor::open(*this, m_rows->index(row, SnapshotRows::Program), text, NameKind::Program,
                                   std::move(edited));
}

InPlaceNameEditor* SnapshotGrid::nameEditor(int row) const
{
    return InPlaceNameEditor::at(*this, m_rows->index(row, SnapshotRows::Program));
}

void SnapshotGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex cell = indexAt(at);
    const int row = cell.isValid() ? cell.row() : -1;
    const int column = cell.isValid() ? cell.column() : columnAt(at.x());
    if (event->button() == Qt::RightButton) {
        if (row >= 0)
            selectRow(row);
        event->accept();
        emit rowPressed(row, column, true);
        return;
    }
    emit rowPressed(row, column, false);
    QTreeView::mousePressEvent(event);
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
    QTreeView::mouseDoubleClickEvent(event);
}

void SnapshotGrid::keyPressEvent(QKeyEvent* event)
{
    if (ProgramListBox::movesSelection(*event))
        QTreeView::keyPressEvent(event);
    else
        event->ignore();
}

void SnapshotGrid::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    QPainter g(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    // The rows below the last one keep the row colours.
    const int rows = m_rows->rowCount();
    const int lastBottom = rows > 0 ? cellBox(rows - 1, 0).bottom() + 1 : 0;
    for (int row = rows, top = lastBottom; top < height; ++row, top += kRowHeight) {
        if (const auto fill = SnapshotCellDelegate::rowFill(row, palette()))
            g.fillRect(QRect(0, top, width, kRowHeight), *fill);
    }
    // Thin dotted lines between the columns, from the top to the bottom.
    QPen dotted(QColor::fromRgb(kGridLine), 1, Qt::DotLine);
    g.setPen(dotted);
    for (int column = 0; column < SnapshotRows::kColumns - 1; ++column) {
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        g.drawLine(x, 0, x, height);
    }
}

void SnapshotGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    const int row = selectedRow();
    if (row >= 0)
        emit selectedRowChanged(row);
}

} // namespace vx
