#pragma once
// Pieces drawn alike by the program-parameter and the global-parameter
// controls: the small knob, the value box strip and texts centred on a
// control. Positions are logical pixels of the painter; pictures come from
// ControlArt for the painter's device pixel ratio.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <cstdint>

#include "controls/ControlArt.h"
#include "controls/KeptTexts.h"

namespace vx::ControlParts {

// Height of the value box strip (LabelBoxL and LabelBoxR).
inline constexpr int kValueStripHeight = 19;
// Colour of the value text on the strip.
inline constexpr QRgb kValueStripText = 0xBAD8FC;

// A text in the kept texts' font centred on a control `width` wide whose
// left edge is x: it starts at x + trunc((width - text width) / 2), its
// baseline at `baseline`.
void centredText(QPainter& g, KeptTexts& font, const QString& text, float width, std::int64_t x,
                 std::int64_t baseline);

// Frame `frame` of the small knob strip (held to 0..54, so no frame past the
// strip is read) at y, placed for a control `width` wide from x: the frame
// starts at x + trunc((width - 36) / 2).
void smallKnob(QPainter& g, const ControlArt& art, std::int64_t x, std::int64_t y, std::int64_t width,
               std::int64_t frame);

// The value box strip `width` wide at (x, y): LabelBoxL cut to width - 1,
// LabelBoxR as its one-pixel right edge.
void valueStrip(QPainter& g, const ControlArt& art, std::int64_t x, std::int64_t y, std::int64_t width);

} // namespace vx::ControlParts
