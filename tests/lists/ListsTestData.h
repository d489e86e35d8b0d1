#pragma once
// Programs and banks for the list tests: readable names, chosen categories.

#include <array>
#include <cstdint>
#include <string>

#include "program/VX_Program.h"

namespace vx::liststest {

inline Block namedRecord(const std::string& name, std::uint8_t category)
{
    Block r(kRecordSize, 0);
    for (std::size_t i = 0; i < 12; ++i)
        r[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ';
    r[12] = category;
    r[296] = 120;   // tempo 120
    return r;
}

inline VX_Program named(const std::string& name, std::uint8_t category = 0)
{
    VX_Program p;
    p.SetData(namedRecord(name, category));
    return p;
}

// Program n is "P<n+1>" (three digits) of category n % 9.
inline std::array<VX_Program, 301> numberedBank()
{
    std::array<VX_Program, 301> bank;
    for (int n = 0; n < 300; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "P%03d", n + 1);
        bank[static_cast<std::size_t>(n)] = named(name, static_cast<std::uint8_t>(n % 9));
    }
    return bank;
}

} // namespace vx::liststest
