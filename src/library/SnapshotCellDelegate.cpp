#include "library/SnapshotCellDelegate.h"

#include <QPainter>

#include "base/Pictures.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "library/SnapshotRows.h"

namespace vx {

SnapshotCellDelegate::SnapshotCellDelegate(Pictures& pictures, QObject* parent)
    : QStyledItemDelegate(parent), m_pictures(pictures)
{
}

bool SnapshotCellDelegate::darkAppearance(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

std::optional<QColor> SnapshotCellDelegate::rowFill(int row, const QPalette& palette)
{
    if (darkAppearance(palette))
        return std::nullopt;
    return QColor::fromRgb(row % 2 == 0 ? kEvenRow : kOddRow);
}

QColor SnapshotCellDelegate::textColour(int column, bool selected, const QPalette& palette)
{
    const bool dark = darkAppearance(palette);
    if (selected && !dark)
        return Qt::black;
    switch (column) {
    case SnapshotRows::Number:
        return QColor::fromRgb(kNumberText);
    case SnapshotRows::Program:
        return dark ? palette.color(QPalette::Text) : QColor::fromRgb(kNameText);
    case SnapshotRows::Category:
        return QColor::fromRgb(kCategoryText);
    default:
        return palette.color(QPalette::Text);
    }
}

void SnapshotCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QPainter& g = *painter;
    const QRect cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (selected)
        g.fillRect(cell, option.palette.brush(QPalette::Highlight));
    else if (const auto fill = rowFill(index.row(), option.palette))
        g.fillRect(cell, *fill);
    else
        g.fillRect(cell, option.palette.brush(QPalette::Base));

    // Every row is a snapshot's (the rows below the last are the list's own).
    if (index.column() == SnapshotRows::Send) {
        g.save();
        g.setClipRect(cell, Qt::IntersectClip);
        const QImage& icon = ControlArt(m_pictures).picture(PictureId::SendPh_up, paintRatio(g));
        drawPicture(g, cell.left() + 2, cell.top() + 2, icon);
        g.restore();
        return;
    }
    g.setFont(option.font);
    g.setPen(textColour(index.column(), selected, option.palette));
    g.drawText(cell.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               index.data(Qt::DisplayRole).toString());
}

QSize SnapshotCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), kRowHeight};
}

void SnapshotCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

} // namespace vx
