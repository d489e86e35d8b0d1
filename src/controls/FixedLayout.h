#pragma once
// The pieces of a window laid out in fixed pixel boxes (MIDI setup, Global
// Settings, Preferences and the windows to come): labels, notes and push
// buttons placed at their box with the layout's pixel-sized font, and a
// label's font fitted to its box where the platform's font is too wide.

#include <QLabel>
#include <QRect>
#include <QRgb>
#include <QString>

#include <optional>

class QPushButton;
class QWidget;

namespace vx {

// The text colour of a label (or any widget's WindowText).
void setTextColor(QWidget& widget, QRgb color);

// The layout's boxes were drawn for a narrow system font. Where the
// platform's font does not fit the label's text into its box, Liberation
// Sans of the same size is taken, and then one or two pixels smaller.
void fitFont(QLabel& label, int pixels, bool wrap);

// A plain-text label in its box, `pixels` high, in `color` (none: the
// window's own text colour), its font fitted to the box.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& place, int pixels,
                  std::optional<QRgb> color = std::nullopt, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
                  bool wrap = false);

// A note of several lines, 11 pixels high, wrapped in its box.
QLabel* makeNote(QWidget* parent, const QString& text, const QRect& place, QRgb color);

// A push button in its box, its caption `pixels` high; Return presses it
// only when it is the window's default button.
QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& place, int pixels,
                        bool isDefault = false);

} // namespace vx
