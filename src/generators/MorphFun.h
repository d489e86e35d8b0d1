#pragma once
// The morph between two programs A and B: 101 steps, step s (0-100) lying
// s percent of the way from A to B.
//
// Every parameter the exclusion grid leaves included takes
//     A + (B - A) * (s / 100.0)
// computed in double precision and truncated toward zero, then kept inside
// its range for the step itself (a CTRL parameter inside the range of the
// oscillator type the step holds, a name character inside printable ASCII).
// Every other parameter keeps A's value held to the same ranges: the category
// and the excluded parameters. Step 0 is therefore A and step 100 B, each
// clamped to the ranges of the model they were made for.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "generators/GeneratorRanges.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

namespace vx {

inline constexpr int kMorphStepCount = 101;

// The values of step s for the values a and b (234 each); `kept` marks the
// parameters that keep A's value. Parameters are computed in index order,
// so an oscillator's type is settled before its CTRL parameters are clamped.
// Empty when a or b holds fewer than 234 values or s lies outside 0-100.
std::vector<std::int64_t> morphStepValues(std::span<const std::int64_t> a, std::span<const std::int64_t> b,
                                          const std::array<bool, kProgramParamCount>& kept,
                                          const GeneratorRanges& ranges, int s);

// The 101 steps as programs, step s at index s, each record the encoding of
// its values. Empty when A or B holds no whole record.
std::vector<VX_Program> MorphFun(const VX_Program& a, const VX_Program& b,
                                 const std::array<bool, kProgramParamCount>& kept,
                                 const GeneratorRanges& ranges);

} // namespace vx
