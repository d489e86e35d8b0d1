#include "midi/ControllerNames.h"

#include <string_view>
#include <utility>

namespace vx {

namespace {

constexpr std::pair<int, std::string_view> kNamed[] = {
    {0, "Bank Change"},    {1, "Modulation Wh"}, {2, "Breath Control"}, {3, "Early DX7 Aft"},
    {4, "Foot Control"},   {5, "PORTAMENTO Tm"}, {6, "Data Slider"},    {7, "Main Volume"},
    {8, "BALANCE"},        {10, "Panpot"},       {11, "Expression"},    {32, "BankSelLSB"},
    {64, "Sustain Ped"},   {65, "PORTAMENTO"},   {66, "Sustenuto P"},   {67, "Soft Pedal"},
    {69, "Hold 2"},        {92, "Tremolo Depth"}, {93, "Chorus Depth"}, {94, "Celeste Depth"},
    {95, "Phase Depth"},   {96, "Data Incr"},    {97, "Data Decr"},
};

} // namespace

void LoadCCLabels(ControllerNameTable& table)
{
    for (int n = 0; n < 128; ++n) {
        table[static_cast<std::size_t>(n)] = (n < 10 ? "CC# 0" : "CC# ") + std::to_string(n);
    }
    for (const auto& [n, name] : kNamed)
        table[static_cast<std::size_t>(n)] = std::string(name);
}

void LoadLabels(ControllerNameTable& table)
{
    LoadCCLabels(table);
}

} // namespace vx
