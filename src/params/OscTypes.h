#pragma once
// Display names of the oscillator types. The Vortalux numbers its types
// 0-127, the Vortalux ARC 0-138; 0 is "OFF" and each model's last type is the
// microphone input "Mic In". Types 0-39 have the same names on both models.
// The names are kept exactly, odd blanks included ("5th Saw ", "Epic  Choir").

#include <cstdint>
#include <string_view>

namespace vx {

// The highest oscillator type of a model: 127, or 138 on the ARC.
constexpr std::int64_t oscTypeMax(bool arc)
{
    return arc ? 138 : 127;
}

// Name of a type of the first model; "" for any value outside 0-127.
std::string_view Desc_OSCType_ORG(std::int64_t value);
// Name of a type of the ARC; "" for any value outside 0-138.
std::string_view Desc_OSCType_ARC(std::int64_t value);
// The name under the given model (arc: the Vortalux ARC).
std::string_view Desc_OSCType(std::int64_t value, bool arc);

} // namespace vx
