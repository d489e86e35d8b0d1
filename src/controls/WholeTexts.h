#pragma once
// Texts in boxes of a fixed width: shown whole where they fit, else ending
// in "..." with the whole text in a tooltip, so that no text is simply cut.
//
// A text's width depends on the screen's density: hinted glyphs are placed
// on whole device pixels, so a line drawn at twice the density can be a
// pixel or two wider (or narrower) than QFontMetrics tells at 1x. A text
// fits here when it fits at both densities.

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

class QHelpEvent;
class QLabel;
class QWidget;

namespace vx {

// The width (logical pixels) the text takes when drawn in the font, the
// wider of its widths at device pixel ratios 1 and 2.
int paintedWidth(const QFont& font, const QString& text);

// The text whole when it fits `width` pixels (blanks at its end need no
// room), else as much of it as fits with "..." at its end.
QString elidedToWidth(const QFont& font, const QString& text, int width);

// The label shows the text whole, or elided to its width with the whole
// text as its tooltip (no tooltip when it shows whole).
void setWholeOrElided(QLabel& label, const QString& text);

// Answers a tooltip event over `view`: shows `whole`, or hides the tooltip
// and ignores the event when `whole` is empty (the text shows whole).
void answerWholeText(QHelpEvent& event, QWidget* view, const QString& whole);

// The item views' own painting, plus a tooltip for each cell that the
// style shows elided: the cell's whole text.
class WholeTextTips : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // True when the style shows the cell's text elided.
    bool isElided(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace vx
