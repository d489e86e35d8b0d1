#include "generators/Breeding.h"

#include <cmath>
#include <limits>

#include "program/ParamCodec.h"

namespace vx {

std::uint64_t GenRandom::freshSeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::int64_t GenRandom::draw(std::int64_t lo, std::int64_t hi)
{
    if (hi <= lo)
        return lo;
    // Rejection keeps every value equally likely and the sequence the same on
    // every standard library (the distributions of <random> may differ).
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = max - (max % span + 1) % span;
    std::uint64_t x = m_engine();
    while (x > limit)
        x = m_engine();
    return lo + static_cast<std::int64_t>(x % span);
}

std::vector<std::int64_t> childValues(BreedMode mode, int i, std::span<const std::int64_t> p1,
                                      std::span<const std::int64_t> p2,
                                      const std::array<bool, kProgramParamCount>& kept,
                                      const GeneratorRanges& ranges, GenRandom& random)
{
    const int m = static_cast<int>(mode);
    if (p1.size() < ParamCodec::kValueCount || p2.size() < ParamCodec::kValueCount || m < 0
        || m >= kBreedModeCount)
        return {};
    const double q = static_cast<double>(i) / 98.0;
    std::vector<std::int64_t> k(p1.begin(), p1.begin() + ParamCodec::kValueCount);
    for (std::size_t v = 0; v < ParamCodec::kValueCount; ++v) {
        if (kept[v]) {
            k[v] = ranges.keptValue(static_cast<std::int64_t>(v), p1, k);
            continue;
        }
        const ValueRange range = ranges.rangeIn(static_cast<std::int64_t>(v), k);
        std::int64_t value = p1[v];
        switch (mode) {
        case BreedMode::Mix:
        case BreedMode::Mutate:
            value = random.draw(0, 1) == 0 ? p1[v] : p2[v];
            break;
        case BreedMode::Morph: {
            const double d = static_cast<double>(p2[v] - p1[v]);
            value = static_cast<std::int64_t>(static_cast<double>(p1[v]) + std::floor(d * q));
            break;
        }
        case BreedMode::Random:
            value = random.draw(range.Min, range.Max);
            break;
        }
        k[v] = range.clamp(value);
    }
    return k;
}

std::vector<VX_Program> breedChildren(int mode, const VX_Program& parent1, const VX_Program& parent2,
                                      const std::array<bool, kProgramParamCount>& kept,
                                      const GeneratorRanges& ranges, GenRandom& random)
{
    if (mode < 0 || mode >= kBreedModeCount || !parent1.hasWholeRecord() || !parent2.hasWholeRecord())
        return {};
    const std::vector<std::int64_t> p1 = parent1.VX_Decode();
    const std::vector<std::int64_t> p2 = parent2.VX_Decode();
    std::vector<VX_Program> children(kChildCount);
    for (int i = 0; i < kChildCount; ++i) {
        children[static_cast<std::size_t>(i)].Data =
            ParamCodec::encodeValues(childValues(static_cast<BreedMode>(mode), i, p1, p2, kept, ranges, random));
    }
    return children;
}

} // namespace vx
