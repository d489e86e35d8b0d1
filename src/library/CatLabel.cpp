#include "library/CatLabel.h"

#include <array>

namespace vx {

namespace {

constexpr std::array<const char*, 9> kLabelsOrg{
    "SYNTH", "LEAD", "BASS", "BRASS", "STRINGS", "PIANO", "KEY", "SE/VOC", "USER"};
constexpr std::array<const char*, 9> kLabelsArc{
    "SYNTH", "LEAD", "BASS", "PAD/AIRY", "BELL/DECAY", "MOTION", "SE/VOC", "MISC", "USER"};

} // namespace

std::string Cat_Label(std::int64_t n, bool arc)
{
    if (n >= 0 && n < static_cast<std::int64_t>(kLabelsOrg.size()))
        return (arc ? kLabelsArc : kLabelsOrg)[static_cast<std::size_t>(n)];
    return "- " + std::to_string(n) + " -";
}

} // namespace vx
