#pragma once
// Knob arithmetic shared by the program-parameter and the global-parameter
// knobs: the frame of the 55-frame strip that shows a value, and the value a
// mouse drag proposes.

#include <cstdint>
#include <limits>
#include <optional>

namespace vx {

// Mouse coordinates and preference steps come from outside; sums of them
// saturate instead of overflowing.
inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

inline std::int64_t saturatingSub(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

// Frame 0 .. 54 of `value` on a knob whose travel is `range` (Max - Min, taken
// at layout) from `min`: 55 frames over a 290-degree turn, 5.3 degrees a
// frame. 0 when range <= 0 (no turn) and for values below the travel.
std::int64_t knobFrame(std::int64_t range, std::int64_t min, std::int64_t value);

// Circular drag: the pointer (x, y) around the centre (c, c) as an offset
// 0 .. max - min from min, read on the 290-degree arc that leaves a 70-degree
// gap at the bottom. Empty when the pointer is on the centre point, where no
// angle exists.
std::optional<std::int64_t> knobTurnOffset(std::int64_t x, std::int64_t y, std::int64_t c,
                                           std::int64_t min, std::int64_t max);

// One knob drag in control-local pixels, as the drag-mode preference reads it.
struct KnobDrag {
    std::int64_t mode = 0;    // 0 circular, 1 vertical, 2 vertical and horizontal
    std::int64_t pressX = 0;  // where the press was
    std::int64_t pressY = 0;
    std::int64_t startValue = 0;    // the value shown at the press
    std::int64_t proposed = 0;      // the value the drag proposed last (the shown one at the press)
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t centre = 0;        // the knob's centre, (centre, centre), for the circular mode
};

// The drag of a knob control (program or global) as its press left it; the
// knob is centred on the control's width.
template <class Control>
KnobDrag knobDragOf(const Control& c, std::int64_t mode)
{
    return KnobDrag{mode, c.X_onMouseDown, c.Y_onMouseDown, c.bValue, c.chValue, c.Min, c.Max, c.Width / 2};
}

// The value the pointer at (x, y) proposes, unclamped in the linear modes
// (the control clamps it); empty when the drag proposes nothing new: on the
// centre point, across the gap between the ends, no change in the circular
// mode, or an unknown mode.
std::optional<std::int64_t> knobDragValue(const KnobDrag& drag, std::int64_t x, std::int64_t y);

} // namespace vx
