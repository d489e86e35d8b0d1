#pragma once
// Library records for the library list tests: readable names, chosen
// categories, effect types and arpeggiator settings.

#include <cstdint>
#include <string>

#include "library/Library_Class.h"
#include "program/VX_Program.h"

namespace vx::librarytest {

// Record bytes of the effect types and the arpeggiator.
inline constexpr std::size_t kPreFxByte = 232;
inline constexpr std::size_t kModFxByte = 235;
inline constexpr std::size_t kRevFxByte = 239;
inline constexpr std::size_t kTempoLowByte = 296;
inline constexpr std::size_t kTempoHighByte = 297;
inline constexpr std::size_t kArpOnByte = 298;

inline Block libRecord(const std::string& name, std::uint8_t category, bool arp = false)
{
    Block r(kRecordSize, 0);
    for (std::size_t i = 0; i < 12; ++i)
        r[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ';
    r[12] = category;
    r[kTempoLowByte] = 120;
    r[kArpOnByte] = arp ? 1 : 0;
    return r;
}

inline VX_Program libProgram(const std::string& name, std::uint8_t category, bool arp = false)
{
    VX_Program p;
    p.SetData(libRecord(name, category, arp));
    return p;
}

// Category c holds `count` records named "<prefix><n>" (n from 1).
inline void fillCategory(Library_Class& library, std::int64_t c, int count, const std::string& prefix = "LIB ")
{
    for (int n = 1; n <= count; ++n)
        library.AddItem(libRecord(prefix + std::to_string(n), static_cast<std::uint8_t>(c % 9)), c);
}

} // namespace vx::librarytest
