#include "keyboard/PianoGeometry.h"

#include <cmath>

namespace vx::PianoGeometry {

namespace {

constexpr std::array<bool, 12> kBlack{false, true, false, true, false, false, true, false, true, false, true, false};
constexpr std::int64_t kWhitePlaces[] = {0, 2, 4, 5, 7, 9, 11};
constexpr std::int64_t kBlackPlaces[] = {1, 3, 6, 8, 10};
// The thumb's top lies this far above the point the mouse holds.
constexpr std::int64_t kGripOffset = 10;

std::size_t place(std::int64_t key)
{
    return static_cast<std::size_t>(((key % 12) + 12) % 12);
}

// Value units per pixel of thumb travel; 0 when there is no travel.
double wheelRange(std::int64_t min, std::int64_t max, std::int64_t trackHeight, std::int64_t thumbHeight)
{
    const std::int64_t travel = trackHeight - thumbHeight;
    if (travel <= 0)
        return 0.0;
    return static_cast<double>(static_cast<float>(static_cast<double>(max - min) / static_cast<double>(travel)));
}

} // namespace

bool isBlack(std::int64_t key)
{
    return kBlack[place(key)];
}

std::int64_t keyLeft(std::int64_t key)
{
    return kOctaveWidth * (key / 12) + kPlaceLeft[place(key)];
}

std::int64_t keyWidth(std::int64_t key)
{
    return isBlack(key) ? kBlackWidth : kWhiteWidth;
}

std::int64_t PianoZone(std::int64_t x, std::int64_t y)
{
    if (x < 0)
        return -1;
    const std::int64_t octave = x / kOctaveWidth;
    const std::int64_t o = x - kOctaveWidth * octave;
    if (y < kBlackHeight) {
        for (const std::int64_t k : kBlackPlaces) {
            const std::int64_t left = kPlaceLeft[static_cast<std::size_t>(k)];
            // The C# reaches one pixel further left than the other black keys.
            const std::int64_t from = k == 1 ? left - 1 : left;
            if (o >= from && o <= left + kBlackWidth - 1)
                return 12 * octave + k;
        }
    }
    for (const std::int64_t k : kWhitePlaces) {
        const std::int64_t left = kPlaceLeft[static_cast<std::size_t>(k)];
        if (o >= left && o <= left + kWhiteWidth - 1)
            return 12 * octave + k;
    }
    return -1;
}

std::int64_t wheelValue(std::int64_t y, std::int64_t min, std::int64_t max, std::int64_t trackHeight,
                        std::int64_t thumbHeight)
{
    const double range = wheelRange(min, max, trackHeight, thumbHeight);
    if (range == 0.0)
        return min;
    const std::int64_t d = y - kGripOffset < 0 ? 0 : y - kGripOffset;
    std::int64_t v = max + min - static_cast<std::int64_t>(std::floor(static_cast<double>(d) * range));
    if (v > max)
        v = max;
    if (v < min)
        v = min;
    return v;
}

double wheelThumbTop(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t trackHeight,
                     std::int64_t thumbHeight)
{
    const double range = wheelRange(min, max, trackHeight, thumbHeight);
    if (range == 0.0)
        return 0.0;
    return static_cast<double>(max - value) / range;
}

} // namespace vx::PianoGeometry
