#pragma once
// Breeding children from two parent programs.
//
// Four modes (the generate buttons and the Functions menu, in this order):
//   0 MIX     each included parameter from parent 1 or parent 2, drawn at random
//   1 MORPH   child i lies i/98 of the way from parent 1 to parent 2 (child 98
//             is parent 2, child 99 a step beyond, before clamping)
//   2 MUTATE  drawn like MIX: each included parameter is one parent's value
//   3 RANDOM  each included parameter a random value of its range
// Every bred value is kept inside its range for the model the ranges were
// made for; a CTRL parameter inside the range its own child's oscillator type
// allows (parameters are bred in index order, so the type is settled first),
// a name character inside printable ASCII. Parameters the grid excludes, and
// the category, keep parent 1's value in every child, held to the same
// ranges: parents taken from the other model's bank still give children this
// model accepts.
//
// The random draws come from a GenRandom the caller hands in: a program run
// seeds it freshly, a test with a fixed seed gets the same children each time.

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "generators/GeneratorRanges.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

namespace vx {

enum class BreedMode : int { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };
inline constexpr int kBreedModeCount = 4;
inline constexpr int kChildCount = 100;

// Uniform integers from closed ranges, reproducible from a seed.
class GenRandom {
public:
    explicit GenRandom(std::uint64_t seed) : m_engine(seed) {}
    // A seed that differs from run to run.
    static std::uint64_t freshSeed();
    // An integer from lo to hi, both included; lo when hi is below lo.
    std::int64_t draw(std::int64_t lo, std::int64_t hi);

private:
    std::mt19937_64 m_engine;
};

// The values of child i (0-99) of the parents' values p1 and p2 (234 each).
// Empty when a parent holds fewer than 234 values or the mode is unknown.
std::vector<std::int64_t> childValues(BreedMode mode, int i, std::span<const std::int64_t> p1,
                                      std::span<const std::int64_t> p2,
                                      const std::array<bool, kProgramParamCount>& kept,
                                      const GeneratorRanges& ranges, GenRandom& random);

// The 100 children as programs, child i at index i, each record the encoding
// of its values. Empty when a parent holds no whole record or the mode is
// outside 0-3.
std::vector<VX_Program> breedChildren(int mode, const VX_Program& parent1, const VX_Program& parent2,
                                      const std::array<bool, kProgramParamCount>& kept,
                                      const GeneratorRanges& ranges, GenRandom& random);

} // namespace vx
