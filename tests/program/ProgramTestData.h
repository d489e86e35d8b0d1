#pragma once
// Records, factory images and fakes shared by the program tests.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "params/ParamTable.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"
#include "support/ProgramRecorders.h"

namespace vx::testdata {

inline Block filledRecord(std::uint8_t value, std::size_t size = kRecordSize)
{
    return Block(size, value);
}

inline Block randomRecord(std::uint32_t seed, std::size_t size = kRecordSize)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Block b(size);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(byte(gen));
    return b;
}

// A program holding the record.
inline VX_Program withRecord(const Block& record)
{
    VX_Program p;
    p.SetData(record);
    return p;
}

// A record whose every byte tells its own position: byte i = (i * 7 + 3) mod 256.
inline Block patternRecord()
{
    Block b(kRecordSize);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    return b;
}

// The pattern record with its oscillator types brought below 128, types
// both models have: a program any model holds, which leaves for the
// synthesizer and is shown byte for byte.
inline Block heldPatternRecord()
{
    Block b = patternRecord();
    for (const int t : kOscTypeParams)
        b[static_cast<std::size_t>(kProgramParams[static_cast<std::size_t>(t)].Offset)] &= 0x7F;
    return b;
}

inline void append(Block& b, std::string_view text)
{
    b.insert(b.end(), text.begin(), text.end());
}

// A factory data image: a leading text, the tagged section of `count` records
// (record r filled with the byte r mod 256, name "FACTORY rrr"), then the
// closing tags the data files end with.
inline Block factoryImage(int count)
{
    Block image;
    append(image, "VortaluxData>");
    for (int r = 0; r < count; ++r) {
        Block rec(kRecordSize, static_cast<std::uint8_t>(r & 0xFF));
        std::string name = "FACTORY " + std::to_string(1000 + r).substr(1);
        for (std::size_t i = 0; i < 12; ++i)
            rec[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0x20;
        image.insert(image.end(), rec.begin(), rec.end());
    }
    append(image, "<VortaluxData");
    append(image, "VortaluxData><VortaluxData");
    return image;
}

using RecordingSysexSender = fakes::RecordingSender;
using fakes::RecordingDisplay;

} // namespace vx::testdata
