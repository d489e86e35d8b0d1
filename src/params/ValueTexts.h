#pragma once
// Display texts of program-parameter values: the dispatch by value-text kind
// (the `Param` of a parameter control) and the named-value tables.
//
// Every function takes any 64-bit value and never fails: a value without a
// text gives the empty string. Numbers are plain decimal ("-" for negative
// values, no "+", no leading zeros); table texts are returned exactly as the
// synthesizer's panel spells them, trailing and leading blanks included.
// All functions are pure; the selected model is passed in explicitly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

namespace CaptionModule {
// Note name and octave of a key number: 0 "C0", 60 "C5", 127 "G10", -12 "C-1".
// The octave is key / 12 truncated toward zero; a negative key that is not a
// multiple of 12 leaves a negative remainder and gives the empty string.
std::string KeyListCol(std::int64_t key);
} // namespace CaptionModule

namespace ValueTexts {

// The text of table[value]; the empty text for a value outside the table.
template <std::size_t N>
std::string tableText(const std::array<std::string_view, N>& table, std::int64_t value)
{
    if (value < 0 || static_cast<std::uint64_t>(value) >= N)
        return {};
    return std::string(table[static_cast<std::size_t>(value)]);
}

// The text of `value` under value-text kind `kind`; `arc` selects the
// Vortalux ARC oscillator-type names (kind 60), otherwise the first model's.
std::string SndValDes(std::int64_t kind, std::int64_t value, bool arc);

// Plain decimal form of any 64-bit value.
std::string Decimal(std::int64_t value);
// Plain decimal form of a + b and of a - b, exact for every pair of values:
// texts such as "the value plus 1" never overflow at the ends of the range.
std::string DecimalSum(std::int64_t a, std::int64_t b);
std::string DecimalDifference(std::int64_t a, std::int64_t b);

std::string Desc_KbdTrack(std::int64_t value);     // kind 12: "+0.33", "-2.00"
std::string Desc_2400cent(std::int64_t value);     // kind 10: "+0100 ct"
std::string Desc_Panpot(std::int64_t value);       // kind 13: "L64" .. "CNT" .. "R64"
std::string Desc_LFOwave(std::int64_t value);      // kind 15
std::string Desc_LFOfrq(std::int64_t value);       // kind 16: "0.01 kHz" .. "100 kHz"
std::string Desc_KeyResponse(std::int64_t value);  // kind 23

std::string Desc_CTRL1(std::int64_t value);        // kind 25: the value itself
std::string Desc_CTRL2(std::int64_t value);        // kind 26: the value itself
std::string Desc_FilterType(std::int64_t value);   // kind 29
std::string Desc_LFOkeysync(std::int64_t value);   // kind 17
std::string Desc_LFOSyncNote(std::int64_t value);  // kind 18
std::string Desc_VPSource(std::int64_t value);     // kinds 19 and 42
std::string Desc_VPDestin(std::int64_t value);     // kind 20
std::string Desc_Voice_Mode(std::int64_t value);   // kind 21
std::string Desc_PreFXType(std::int64_t value);    // kind 30
std::string Desc_PreFXSW(std::int64_t value);      // kinds 31, 33 and 35
std::string Desc_ModFXType(std::int64_t value);    // kind 32
std::string Desc_RevDlyType(std::int64_t value);   // kind 34
std::string Desc_FormantoShift(std::int64_t value);// kind 41: value - 2
std::string Desc_TimbreAssign(std::int64_t value); // kind 50: the value itself
std::string Desc_ArpType(std::int64_t value);      // kind 51
std::string Desc_ArpResolution(std::int64_t value);// kind 52

} // namespace ValueTexts
} // namespace vx
