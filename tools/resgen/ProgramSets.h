#pragma once
// The factory programs of both models and the two sound sets, generated
// deterministically and encoded with the program codec into tagged files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace resgen {

using Block = std::vector<std::uint8_t>;

// Parameter values of the neutral initial program "Init Program": one saw
// oscillator, open filter, no modulation, no effects, arpeggiator and
// vocoder off; oscillator types valid on both models.
std::vector<std::int64_t> initProgramValues();

// Values of one generated program, inside every parameter's range for the
// model (arc: oscillator types 0-138, else 0-127; CTRL ranges follow each
// oscillator's type). maxOscType limits the types drawn (39 keeps to the
// types both models share).
struct ProgramStyle {
    bool arc = false;
    std::int64_t maxOscType = 127;
};
std::vector<std::int64_t> generatedProgramValues(std::uint64_t seed, std::string_view name,
                                                 std::int64_t category, const ProgramStyle& style);

// Every value clamped into its parameter's range for the model, the CTRL
// controls into the range their oscillator's type gives them.
void clampToRanges(std::vector<std::int64_t>& values, bool arc);

// The factory data of a model: "VortaluxData>", 300 records, "<VortaluxData"
// and the empty trailing pair (94,852 bytes). Records 0-298 are named
// "VX F 001" ... (or "ARC F 001" ...), record 299 is "Init Program".
Block factoryFile(bool arc);

// A sound set: "VortaluxBank>", 100 records named "<prefix> 001" ...,
// "<VortaluxBank" and the empty trailing pair (31,652 bytes). Its programs
// use only oscillator types both models share.
Block soundSetFile(std::string_view prefix, std::uint64_t seed);

} // namespace resgen
