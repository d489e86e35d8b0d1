#include "controls/WholeTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vx {

int paintedWidth(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return 0;
    int width = QFontMetrics(font).horizontalAdvance(text);
    // At twice the density the glyphs are hinted at twice the size, or (on a
    // scaled screen) not hinted at all.
    QFont dense = font;
    if (font.pixelSize() > 0)
        dense.setPixelSize(font.pixelSize() * 2);
    else
        dense.setPointSizeF(font.pointSizeF() * 2);
    width = std::max(width, static_cast<int>(std::ceil(QFontMetricsF(dense).horizontalAdvance(text) / 2)));
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    return std::max(width, static_cast<int>(std::ceil(QFontMetricsF(unhinted).horizontalAdvance(text))));
}

QString elidedToWidth(const QFont& font, const QString& text, int width)
{
    // Blanks at the end (a program name's padding) show nothing: they need no room.
    qsizetype inked = text.size();
    while (inked > 0 && text.at(inked - 1).isSpace())
        --inked;
    if (paintedWidth(font, text.left(inked)) <= width)
        return text;
    // The longest start of the text that fits with the ellipsis.
    const QString ellipsis(QChar(0x2026));
    qsizetype n = QFontMetrics(font).elidedText(text, Qt::ElideRight, width).size();
    while (n > 0 && paintedWidth(font, text.left(n - 1) + ellipsis) > width)
        --n;
    return n > 0 ? text.left(n - 1).trimmed() + ellipsis : QString();
}

void setWholeOrElided(QLabel& label, const QString& text)
{
    const QString shown = elidedToWidth(label.font(), text, label.contentsRect().width());
    label.setText(shown);
    label.setToolTip(shown == text ? QString() : text);
}

void answerWholeText(QHelpEvent& event, QWidget* view, const QString& whole)
{
    if (whole.isEmpty()) {
        QToolTip::hideText();
        event.ignore();
    } else {
        QToolTip::showText(event.globalPos(), whole, view);
    }
}

bool WholeTextTips::isElided(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style draws the text this far in from either side of its room.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // The style's own measure: it elides what this says does not fit.
    return QFontMetrics(cell.font).horizontalAdvance(cell.text) > room.width() - 2 * margin;
}

bool WholeTextTips::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A tooltip of the item's own comes first.
    const QString own = index.data(Qt::ToolTipRole).toString();
    answerWholeText(*event, view, !own.isEmpty() ? own : isElided(option, index) ? index.data().toString() : QString());
    return true;
}

} // namespace vx
