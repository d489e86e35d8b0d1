#pragma once
// Banks, records and file images shared by the file-format tests.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "params/ParamTable.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"
#include "support/ProgramRecorders.h"

namespace vx::filestest {

// A record of random bytes whose name (bytes 0-11) reads "PROG nnn", whose
// category byte is 0-8, so that lists show something sensible, and whose
// oscillator types are below 128, types both models have, so that it
// reaches the synthesizer byte for byte.
inline Block namedRecord(int n, std::uint32_t seed)
{
    std::mt19937 gen(seed * 7919u + static_cast<std::uint32_t>(n));
    std::uniform_int_distribution<int> byte(0, 255);
    Block r(kRecordSize);
    for (auto& b : r)
        b = static_cast<std::uint8_t>(byte(gen));
    const std::string name = "PROG " + std::to_string(1000 + n).substr(1) + "    ";
    for (std::size_t i = 0; i < 12; ++i)
        r[i] = static_cast<std::uint8_t>(name[i]);
    r[12] = static_cast<std::uint8_t>(n % 9);
    for (const int t : kOscTypeParams)
        r[static_cast<std::size_t>(kProgramParams[static_cast<std::size_t>(t)].Offset)] &= 0x7F;
    return r;
}

// A bank mirror of 301 slots, 0-299 holding distinct programs.
inline std::array<VX_Program, 301> makeBank(std::uint32_t seed)
{
    std::array<VX_Program, 301> bank;
    for (int n = 0; n < 300; ++n)
        bank[static_cast<std::size_t>(n)].SetData(namedRecord(n, seed));
    return bank;
}

inline std::vector<Block> recordsOf(const std::array<VX_Program, 301>& bank, int first, int last)
{
    std::vector<Block> out;
    for (int n = first; n <= last; ++n)
        out.push_back(bank[static_cast<std::size_t>(n)].GetData());
    return out;
}

inline void appendText(Block& b, std::string_view text)
{
    b.insert(b.end(), text.begin(), text.end());
}

inline void appendBlock(Block& b, const Block& more)
{
    b.insert(b.end(), more.begin(), more.end());
}

inline Block tagged(std::string_view word, const std::vector<Block>& records, bool trailingPair = true)
{
    Block out;
    appendText(out, std::string(word) + ">");
    for (const Block& r : records)
        appendBlock(out, r);
    appendText(out, "<" + std::string(word));
    if (trailingPair) {
        appendText(out, std::string(word) + ">");
        appendText(out, "<" + std::string(word));
    }
    return out;
}

// Each complete F0 ... F7 message of a file with only 7-bit bytes inside.
inline bool isPlainSysexFile(const Block& file, std::size_t* messageCount = nullptr)
{
    std::size_t i = 0, count = 0;
    while (i < file.size()) {
        if (file[i] != 0xF0)
            return false;
        std::size_t j = i + 1;
        while (j < file.size() && file[j] < 0x80)
            ++j;
        if (j == file.size() || file[j] != 0xF7)
            return false;
        i = j + 1;
        ++count;
    }
    if (messageCount)
        *messageCount = count;
    return true;
}

using fakes::RecordingDisplay;
using fakes::RecordingSender;

} // namespace vx::filestest
