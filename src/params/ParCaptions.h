#pragma once
// Short captions of the 234 program parameters ("KEYB TRACK", "DRIVE / FREQ"):
// what a group panel prints beside a control that draws no caption of its own.
// Upper case, at most 16 characters; the blanks at the edges of "VOICE ASSIGN ",
// "SEMITONE " and " TIME" belong to the captions.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

inline constexpr int kParCaptionSlots = 301; // indexes 0-300; 0-233 are program parameters

// The caption of program parameter `index` (0-233); the empty text for any other index.
std::string_view ParCaptionOf(std::int64_t index);

// Stores the 234 captions into entries 0-233, replacing what was there;
// entries 234-300 are left as they are (empty from creation).
void GetParameterCaptions(std::array<std::string, kParCaptionSlots>& captions);

} // namespace vx
