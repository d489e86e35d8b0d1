#pragma once
// Mouse positions in whole pixels of the control, as the controls count
// them: the floor, so a point just left of or above a control is negative.

#include <QtGlobal>

#include <cmath>
#include <cstdint>

namespace vx {

inline std::int64_t wholePixel(qreal v)
{
    return static_cast<std::int64_t>(std::floor(v));
}

} // namespace vx
