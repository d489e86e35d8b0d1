#pragma once
// Records for the template tests: programs of the generated factory data,
// and collection file images built by hand.

#include <fstream>
#include <iterator>
#include <string_view>

#include "program/VX_Program.h"

namespace vx::templatetest {

// Program n (0-299) of the generated factory data.
inline Block factoryProgram(std::size_t n)
{
    static const Block factory = [] {
        std::ifstream in(std::string(VX_RESOURCES_DIR) + "/thevorta.dat", std::ios::binary);
        return Block(std::istreambuf_iterator<char>(in), {});
    }();
    const std::size_t at = 13 + 316 * n;
    if (factory.size() < at + 316)
        return Block(316, std::uint8_t(n));
    return Block(factory.begin() + std::ptrdiff_t(at), factory.begin() + std::ptrdiff_t(at + 316));
}

inline VX_Program programOf(const Block& record)
{
    VX_Program p;
    p.SetData(record);
    return p;
}

inline void append(Block& to, std::string_view text)
{
    to.insert(to.end(), text.begin(), text.end());
}

inline void append(Block& to, const Block& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

} // namespace vx::templatetest
