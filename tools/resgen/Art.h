#pragma once
// The pictures of the resources folder, drawn with QPainter at the sizes of
// the picture catalogue, and the knob strips of `basicrez`.

#include <QImage>

#include "base/Resources.h"

namespace resgen {

// The picture of the catalogue entry, exactly at its catalogue size. A
// picture stored as BMP comes back opaque (RGB32).
QImage drawPicture(vx::PictureId id);

// One knob strip: its colours (opaque) and its mask (grey, black opaque).
struct StripImages {
    QImage image;
    QImage mask;
};
enum class KnobKind { Small, Large, Effect };
StripImages drawKnobStrip(KnobKind kind, const vx::KnobStripLayout& layout);
// The same strip as one picture with its opacity, at the drawing scale.
QImage drawKnobStripPicture(KnobKind kind, const vx::KnobStripLayout& layout);

// Drawing by family (one source file each).
QImage drawControlPicture(vx::PictureId id);   // buttons, lamps, displays, scroll bars, icons
QImage drawKeyboardPicture(vx::PictureId id);  // piano keys, key picker, key zones, wheels
QImage drawPanelPicture(vx::PictureId id);     // backgrounds, splash, logo, screens, rows

} // namespace resgen
