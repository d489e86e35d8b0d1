#pragma once
// How a program number is shown.

#include <cstdint>
#include <string>

namespace vx {

namespace Declaration_Module {
// Program number n (0-299) as shown: n + 1 in decimal, at least three digits
// ("001" for 0, "300" for 299, "1000" for 999).
inline std::string FormatPrg(std::int64_t n)
{
    // Work in unsigned so that n + 1 cannot overflow.
    const bool negative = n < -1;
    const std::uint64_t shown = negative ? std::uint64_t(0) - (std::uint64_t(n) + 1u) : std::uint64_t(n) + 1u;
    std::string digits = std::to_string(shown);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}
} // namespace Declaration_Module

} // namespace vx
