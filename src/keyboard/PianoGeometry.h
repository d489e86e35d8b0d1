#pragma once
// Where the on-screen piano's keys lie and how its wheels turn a drag into a
// value: plain arithmetic, in the canvas's and the slider's logical pixels.
//
// Piano: keys are numbered from the left, twelve to an octave from a C, 0 to
// 127. An octave is 126 pixels wide: seven white keys of 18 pixels side by
// side, and five black keys of 11 pixels (the C# 12 for hitting) lying over
// them in the top 63 rows. A point in a black key's zone and rows plays the
// black key; everywhere else the white key under it.

#include <array>
#include <cstdint>

namespace vx::PianoGeometry {

inline constexpr std::int64_t kOctaveWidth = 126;
inline constexpr std::int64_t kWhiteWidth = 18;
inline constexpr std::int64_t kBlackWidth = 11;
inline constexpr std::int64_t kBlackHeight = 63;
inline constexpr std::int64_t kKeyCount = 128;

// Left edge of each place in the octave (C, C#, D ... B).
inline constexpr std::array<std::int64_t, 12> kPlaceLeft{0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};

// True for the black places (C#, D#, F#, G#, A#).
bool isBlack(std::int64_t key);
// Left edge of key 0-127 on the canvas.
std::int64_t keyLeft(std::int64_t key);
// Width of a key's picture: 18 for a white key, 11 for a black one.
std::int64_t keyWidth(std::int64_t key);
// The key under the canvas point, or -1 for a negative x. The result is not
// compared with 127 nor with the canvas's width (the caller does that).
std::int64_t PianoZone(std::int64_t x, std::int64_t y);

// Wheel slider: the value of a drag to y (pixels from the slider's top) on a
// track `trackHeight` high with a thumb `thumbHeight` high. The point under
// the mouse sits 10 pixels below the top of the thumb: y 10 or above gives
// `max`, the bottom of the travel and below it `min`. A track no taller than
// its thumb has no travel and gives `min`.
std::int64_t wheelValue(std::int64_t y, std::int64_t min, std::int64_t max, std::int64_t trackHeight,
                        std::int64_t thumbHeight);
// The top of the thumb for `value` (fractional positions allowed).
double wheelThumbTop(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t trackHeight,
                     std::int64_t thumbHeight);

} // namespace vx::PianoGeometry
