#pragma once
// The frame of the 55-frame knob strip that shows a value, shared by the
// program-parameter and the global-parameter knobs.

#include <cstdint>

namespace vx {

// Frame 0 .. 54 of `value` on a knob whose travel is `range` (Max - Min, taken
// at layout) from `min`: 55 frames over a 290-degree turn, 5.3 degrees a
// frame. 0 when range <= 0 (no turn) and for values below the travel.
std::int64_t knobFrame(std::int64_t range, std::int64_t min, std::int64_t value);

} // namespace vx
