// Costs of the sound generators: the 101 morph steps the morpher computes at
// every choice of A, B or an exclusion, one step, the 100 children of one
// generation and one child; the patch maker's work before its messages
// leave: a choice in a row, and a timbre row's choice with the send after it.

#include <benchmark/benchmark.h>

#include "generators/Breeding.h"
#include "generators/GenFilters.h"
#include "generators/GeneratorRanges.h"
#include "generators/MorphFun.h"
#include "generators/PatchAssembly.h"
#include "program/ParamCodec.h"

namespace {

vx::VX_Program randomProgram(vx::GenRandom& random, const vx::GeneratorRanges& ranges)
{
    std::vector<std::int64_t> v(vx::kProgramParamCount);
    for (int i = 0; i < vx::kProgramParamCount; ++i) {
        const vx::ValueRange r = ranges.rangeIn(i, v);
        v[static_cast<std::size_t>(i)] = random.draw(r.Min, r.Max);
    }
    vx::VX_Program p;
    p.Data = vx::ParamCodec::encodeValues(v);
    return p;
}

struct Parents {
    vx::GeneratorRanges ranges{false};
    vx::GenFilters grid;
    vx::VX_Program a;
    vx::VX_Program b;
    Parents()
    {
        vx::GenRandom random(42);
        a = randomProgram(random, ranges);
        b = randomProgram(random, ranges);
    }
};

void BM_MorphAll101Steps(benchmark::State& state)
{
    const Parents p;
    for (auto _ : state) {
        auto steps = vx::MorphFun(p.a, p.b, p.grid.keptParams(), p.ranges);
        benchmark::DoNotOptimize(steps.data());
    }
}
BENCHMARK(BM_MorphAll101Steps)->Unit(benchmark::kMicrosecond);

void BM_MorphOneStep(benchmark::State& state)
{
    const Parents p;
    const auto av = p.a.VX_Decode();
    const auto bv = p.b.VX_Decode();
    for (auto _ : state) {
        auto record = vx::ParamCodec::encodeValues(vx::morphStepValues(av, bv, p.grid.keptParams(), p.ranges, 41));
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_MorphOneStep);

void BM_Breed100Children(benchmark::State& state)
{
    const Parents p;
    vx::GenRandom random(7);
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto kids = vx::breedChildren(mode, p.a, p.b, p.grid.keptParams(), p.ranges, random);
        benchmark::DoNotOptimize(kids.data());
    }
}
BENCHMARK(BM_Breed100Children)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_BreedOneChild(benchmark::State& state)
{
    const Parents p;
    const auto av = p.a.VX_Decode();
    const auto bv = p.b.VX_Decode();
    vx::GenRandom random(7);
    for (auto _ : state) {
        auto record = vx::ParamCodec::encodeValues(
            vx::childValues(vx::BreedMode::Random, 50, av, bv, p.grid.keptParams(), p.ranges, random));
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_BreedOneChild);

// A choice in row 0 (the whole program), 4 (one group) or 27 (all twelve
// groups of timbre A).
void BM_PatchChoice(benchmark::State& state)
{
    Parents p;
    const auto row = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vx::assemblePatchRow(p.a, row, p.b));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatchChoice)->Arg(0)->Arg(4)->Arg(27)->Unit(benchmark::kMicrosecond);

// From a choice in the timbre A row to the messages: the twelve group
// copies, the dump, the values the editor is shown and four put-backs.
void BM_PatchTimbreChoiceAndSend(benchmark::State& state)
{
    Parents p;
    const vx::PatchLockValues noted{100, 90, 1, 140};
    const vx::PatchLockStates locked{true, true, true, true};
    for (auto _ : state) {
        vx::assemblePatchRow(p.a, vx::PatchRows::kTimbreA, p.b);
        const vx::VX_Program sent = p.a;
        vx::Block dump = sent.Format_Program_EDIT(0);
        std::vector<std::int64_t> shown = sent.VX_Decode();
        vx::applyPutBacks(p.a, vx::patchPutBacks(noted, locked));
        benchmark::DoNotOptimize(dump.data());
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_PatchTimbreChoiceAndSend)->Unit(benchmark::kMicrosecond);

} // namespace
