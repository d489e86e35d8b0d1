#include "params/KnobFrame.h"

#include <cmath>

#include "base/Resources.h"

namespace vx {

std::int64_t knobFrame(std::int64_t range, std::int64_t min, std::int64_t value)
{
    if (range <= 0)
        return 0;
    // The step and the angle are held in single precision while the
    // arithmetic runs in double precision, as the strip was made for; the
    // frame boundaries depend on that rounding (range -12..12 gives 0, 2, 4,
    // 6, 9, ...).
    const auto r = static_cast<double>(range);
    const float s = static_cast<float>(290.0 / r);
    const double fromMin = static_cast<double>(value) - static_cast<double>(min);
    const float t = static_cast<float>(290.0 - (r - fromMin) * static_cast<double>(s));
    const float frame = static_cast<float>(static_cast<double>(t) / 5.3);
    if (!(frame > 0.0f)) // also catches NaN
        return 0;
    constexpr std::int64_t kLastFrame = Basicrez::kKnobFrames - 1;
    if (frame >= static_cast<float>(kLastFrame))
        return kLastFrame;
    return static_cast<std::int64_t>(frame);
}

std::optional<std::int64_t> knobTurnOffset(std::int64_t x, std::int64_t y, std::int64_t c,
                                           std::int64_t min, std::int64_t max)
{
    const double dx = static_cast<double>(x) - static_cast<double>(c);
    const double dy = static_cast<double>(y) - static_cast<double>(c);
    if (dx == 0.0 && dy == 0.0)
        return std::nullopt;

    // Angle on the screen, clockwise from straight down: down 0, left 90,
    // up 180, right 270.
    float angle = 0.0f;
    if (dy == 0.0) {
        angle = dx > 0.0 ? 270.0f : 90.0f;
    } else if (dx == 0.0) {
        angle = dy < 0.0 ? 180.0f : 0.0f;
    } else {
        const float a = static_cast<float>(std::atan(dx / dy) * 57.295828);
        if (dx > 0.0)
            angle = dy < 0.0 ? 180.0f - a : 360.0f - a;
        else
            angle = dy > 0.0 ? -a : 180.0f - a;
    }

    // The usable arc runs from 35 to 325 degrees; the 70-degree gap at the
    // bottom gives the minimum on its left half and the maximum on its right.
    float g = angle - 35.0f;
    if (g < 0.0f)
        g = 0.0f;
    if (g > 290.0f)
        g = 290.0f;
    const float q = static_cast<float>((static_cast<double>(max) - static_cast<double>(min)) / 290.0);
    const float product = q * g;
    return static_cast<std::int64_t>(product);
}

std::optional<std::int64_t> knobDragValue(const KnobDrag& drag, std::int64_t x, std::int64_t y)
{
    // Linear modes: one value step per pixel, or per 15 pixels on small ranges.
    const std::int64_t d = drag.max < 15 ? 15 : 1;
    const std::int64_t up = saturatingSub(y, drag.pressY) / d;
    const std::int64_t right = saturatingSub(x, drag.pressX) / d;

    switch (drag.mode) {
    case 1:
        return saturatingSub(drag.startValue, up);
    case 2:
        return saturatingAdd(saturatingSub(drag.startValue, up), right);
    case 0: {
        const auto offset = knobTurnOffset(x, y, drag.centre, drag.min, drag.max);
        if (!offset)
            return std::nullopt; // on the centre point: keep the value
        std::int64_t f = saturatingAdd(*offset, drag.min);
        if (f > drag.max)
            f = drag.max;
        if (f < drag.min)
            f = drag.min;
        const double mid = (static_cast<double>(drag.max) + static_cast<double>(drag.min)) / 2.0;
        const auto fd = static_cast<double>(f);
        // Never jump between the ends across the gap at the bottom.
        if ((drag.proposed == drag.max && fd < mid) || (drag.proposed == drag.min && fd > mid))
            return std::nullopt;
        if (f == drag.proposed)
            return std::nullopt;
        return f;
    }
    default:
        return std::nullopt; // an unknown drag mode moves nothing
    }
}

} // namespace vx
