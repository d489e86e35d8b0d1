#include "params/KnobFrame.h"

#include "app/Resources.h"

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

} // namespace vx
