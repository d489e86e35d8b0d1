#pragma once
// The value ranges the sound generators keep every parameter in.
//
// Most parameters have the fixed range of the parameter table (the oscillator
// types reaching the selected model's last type), except the name's
// characters: the generators only make printable ASCII (blank to '~'), so a
// generated name never shows boxes in a list or on the display. The two
// control parameters
// of an oscillator (CTRL 1, CTRL 2) mean something different for every
// oscillator type, so their range is not a property of the parameter but of
// the program: it is taken from the oscillator type that same program holds.
// A generated program is therefore always valid for its own oscillators, never
// clamped to another program's.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "params/ParamTable.h"
#include "program/VX_Program.h"

namespace vx {

struct ValueRange {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    // The value held inside the range: the maximum applied first, then the
    // minimum (a range whose minimum lies above its maximum gives the minimum).
    std::int64_t clamp(std::int64_t v) const
    {
        if (v > Max)
            v = Max;
        if (v < Min)
            v = Min;
        return v;
    }
};

class GeneratorRanges {
public:
    // Every range from the parameter table for the given model.
    explicit GeneratorRanges(bool arc = false) { Initialize_MinMax(arc); }

    // The printable characters a generated name is made of.
    static constexpr std::int64_t kNameCharMin = 0x20;
    static constexpr std::int64_t kNameCharMax = 0x7E;

    // Resets entries 0-233 to the parameter table's ranges, the oscillator
    // types to the model's last type and the name's characters to the
    // printable ones.
    void Initialize_MinMax(bool arc);

    bool arc() const { return m_arc; }

    // The table range of parameter i (0-233); an empty range {0, 0} for any
    // other index.
    ValueRange tableRange(std::int64_t i) const;

    // The range parameter i may take in a program whose values are `values`
    // (234 entries): for a CTRL parameter the range its oscillator's type in
    // those values allows, for every other parameter the table range.
    ValueRange rangeIn(std::int64_t i, std::span<const std::int64_t> values) const;

    // The value a parameter the user excluded keeps in a generated program
    // `values` whose first program held `first`: the first program's value
    // held to the range it has in `values`. A first program of the other
    // model (an oscillator type beyond this model's last), a name with
    // control bytes, or a CTRL whose oscillator was generated into another
    // type thus still give a program this model accepts.
    std::int64_t keptValue(std::int64_t i, std::span<const std::int64_t> first,
                           std::span<const std::int64_t> values) const;

    std::array<std::int64_t, kProgramParamCount> p_Min{};
    std::array<std::int64_t, kProgramParamCount> p_Max{};

private:
    bool m_arc = false;
};

} // namespace vx
