#pragma once
// The key-zone strip of the COMMON panel: all 128 MIDI keys in 269 x 18
// pixels (25 pixels an octave), the keys KeyL..KeyR bright and the rest dark.
// A painted object of its panel, like the parameter controls: the panel
// sets KeyR to the split key before each paint, paints it, and asks IsMe in
// its hit test before any parameter control (a hit opens the key picker).

#include <QImage>
#include <QPainter>

#include <cstdint>

#include "controls/ControlArt.h"

namespace vx {

class ZoneKeyClass_V {
public:
    static constexpr std::int64_t kWidth = 269;
    static constexpr std::int64_t kHeight = 18;

    // Place in the panel; the size is always 269 x 18, whatever is given.
    void Constructor(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, bool visible);
    // Stores the range and, when visible, draws the strip into g at (Left,
    // Top) times scale. Rendered anew at every call.
    void Set_KeyZone(std::int64_t keyL, std::int64_t keyR, QPainter& g, float scale, const ControlArt& art);
    // Set_KeyZone with the stored range, when visible.
    void Paint(QPainter& g, float scale, const ControlArt& art);
    // True when visible and Left < x < Left + 269 and Top < y < Top + 18.
    bool IsMe(std::int64_t x, std::int64_t y) const;
    // Renders the range into ImageX at the ratio's pictures.
    void MakeZones(const ControlArt& art, qreal ratio);

    // x of the left edge of key n, and of the right end of a range that
    // stops at key n (a C ends at its left edge).
    static std::int64_t keyLeft(std::int64_t n);
    static std::int64_t keyRight(std::int64_t n);

    std::int64_t KeyL = 0;
    std::int64_t KeyR = 0;
    std::int64_t mValueR = 0; // copies kept by Set_KeyZone; not read
    std::int64_t mValueL = 0;
    std::int64_t Width = kWidth;
    std::int64_t Height = kHeight;
    std::int64_t Top = 0;
    std::int64_t Left = 0;
    bool Visible = false;
    QImage ImageX; // the rendered strip (device pixel ratio of the pictures)
};

} // namespace vx
