#include "lists/List_BoxClass.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "base/UiFonts.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/RowPainter.h"

namespace vx {

class LcdTextDelegate final : public QStyledItemDelegate {
public:
    explicit LcdTextDelegate(List_BoxClass& list) : QStyledItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        if (cell.isEmpty())
            return;
        const int row = index.row();
        const bool bar = row == m_list.ListIndex();
        if (bar)
            painter->fillRect(cell, m_list.ColorOfSelected);
        else
            painter->drawPixmap(cell.topLeft(), m_list.m_painter.background(false, cell.width(), cell.height()));
        if (!bar && option.state.testFlag(QStyle::State_Selected))
            painter->fillRect(cell, QColor(255, 255, 255, 48));
        painter->setFont(m_list.font());
        painter->setPen(m_list.textColour(row, index.column()));
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect room = textRoom(cell);
        painter->drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(m_list.font()).elidedText(text, Qt::ElideRight, room.width()));
    }
    // A text too wide for its cell is shown elided, and whole in the tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (!event || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const bool cut = QFontMetrics(m_list.font()).horizontalAdvance(text) > textRoom(option.rect).width();
        RowPainter::answerToolTip(*event, view, cut ? text : QString());
        return true;
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), List_BoxClass::kRowHeight};
    }

private:
    static QRect textRoom(const QRect& cell) { return cell.adjusted(4, 0, -2, 0); }

    List_BoxClass& m_list;
};

List_BoxClass::List_BoxClass(RowPainter& painter, int columns, QWidget* parent)
    : QTreeWidget(parent), m_painter(painter)
{
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setIndentation(0);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(systemFont(12));
    setItemDelegate(new LcdTextDelegate(*this));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
    header()->setStretchLastSection(true);
}

QTreeWidgetItem* List_BoxClass::Add_Item(const QString& text, std::int64_t kind)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
    TAG.push_back(kind);
    return item;
}

void List_BoxClass::ResetTheList()
{
    TAG.clear();
    clear();
}

void List_BoxClass::RefreshMe()
{
    viewport()->update();
}

int List_BoxClass::ListIndex() const
{
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void List_BoxClass::setListIndex(int row)
{
    if (row < 0 || row >= topLevelItemCount()) {
        clearSelection();
        return;
    }
    setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QColor List_BoxClass::textColour(int row, int column) const
{
    if (row == ListIndex())
        return QColor::fromRgb(kSelectedText);
    if (column >= 0 && column < 3)
        return QColor::fromRgb(kColumnText[column]);
    return palette().color(QPalette::Text);
}

void List_BoxClass::scrollRowToTop(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void List_BoxClass::keyboardSearch(const QString&)
{
}

void List_BoxClass::keyPressEvent(QKeyEvent* event)
{
    if (ListBox_Prog_Class::movesSelection(*event))
        QTreeWidget::keyPressEvent(event);
    else
        event->ignore();
}

} // namespace vx
