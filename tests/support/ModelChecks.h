#pragma once
// What a synthesizer of one model can hold, checked in a program and in
// everything the simulated synthesizer heard: the Vortalux's oscillator
// types end at 127, the Vortalux ARC's at 138.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "midi/SysexMessages.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"
#include "support/SimSynth.h"

namespace vx::modelcheck {

// The oscillator type parameters of a program whose types the model does
// not have ("28=131 108=138"); empty when it has them all.
inline std::string typesBeyond(const VX_Program& program, bool arc)
{
    const std::vector<std::int64_t> v = program.VX_Decode();
    if (v.size() < static_cast<std::size_t>(kProgramParamCount))
        return "no whole program";
    std::string beyond;
    for (const int t : kOscTypeParams) {
        const std::int64_t type = v[static_cast<std::size_t>(t)];
        if (type >= 0 && type <= oscTypeMax(arc))
            continue;
        if (!beyond.empty())
            beyond += ' ';
        beyond += std::to_string(t);
        beyond += '=';
        beyond += std::to_string(type);
    }
    return beyond;
}

// True when the program holds a type the model does not have.
inline bool holdsTypesBeyond(const VX_Program& program, bool arc)
{
    return !typesBeyond(program, arc).empty();
}

// Every program dump (edit buffer or numbered) and every parameter change
// the synthesizer heard from message `from` on holds only what the model can.
inline ::testing::AssertionResult heardOnlyWhatTheModelHolds(const SimSynth& synth, bool arc, std::size_t from = 0)
{
    for (std::size_t i = from; i < synth.heardMessages.size(); ++i) {
        const std::vector<std::uint8_t>& m = synth.heardMessages[i];
        const auto function = sysex::functionByte(m);
        if (!function)
            continue;
        if ((*function == sysex::kFuncCurrentDump && m.size() == sysex::kCurrentDumpSize)
            || (*function == sysex::kFuncProgramDump && m.size() == sysex::kProgramDumpSize)) {
            VX_Program program;
            program.setSysexDat(m);
            if (const std::string beyond = typesBeyond(program, arc); !beyond.empty())
                return ::testing::AssertionFailure() << "message " << i << " (" << m.size() << " bytes) carries " << beyond;
        } else if (*function == sysex::kFuncParamChange) {
            const auto change = sysex::parseParamChange(m);
            if (!change)
                continue;
            const std::int64_t index = VX_Program::Get_Param_Index(change->id, change->subId);
            const std::int64_t value = sysex::signedValue(change->value);
            if (std::find(kOscTypeParams.begin(), kOscTypeParams.end(), index) != kOscTypeParams.end()
                && (value < 0 || value > oscTypeMax(arc)))
                return ::testing::AssertionFailure() << "message " << i << " sets parameter " << index << " to " << value;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace vx::modelcheck
