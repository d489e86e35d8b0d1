// Costs of the patch maker's work before its messages leave: a choice in a
// row (one group, all twelve groups of a timbre, the whole program), and the
// send: the edit-buffer dump built, the values the editor is shown decoded
// and the locked values put back into the record.

#include <benchmark/benchmark.h>

#include "generators/Breeding.h"
#include "generators/GeneratorRanges.h"
#include "generators/PatchAssembly.h"
#include "program/ParamCodec.h"

namespace {

vx::VX_Program patchBenchProgram(std::uint64_t seed)
{
    vx::GenRandom random(seed);
    const vx::GeneratorRanges ranges(false);
    std::vector<std::int64_t> v(vx::kProgramParamCount);
    for (int i = 0; i < vx::kProgramParamCount; ++i) {
        const vx::ValueRange r = ranges.rangeIn(i, v);
        v[static_cast<std::size_t>(i)] = random.draw(r.Min, r.Max);
    }
    vx::VX_Program p;
    p.Data = vx::ParamCodec::encodeValues(v);
    return p;
}

void BM_PatchChoice(benchmark::State& state)
{
    const auto row = state.range(0);
    vx::VX_Program edit = patchBenchProgram(1);
    const vx::VX_Program source = patchBenchProgram(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vx::assemblePatchRow(edit, row, source));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatchChoice)->Arg(0)->Arg(4)->Arg(27)->Unit(benchmark::kMicrosecond);

// The whole program's way from a choice in a timbre row to its messages:
// the twelve group copies, the dump, the decoded values and four put-backs.
void BM_PatchTimbreChoiceAndSend(benchmark::State& state)
{
    vx::VX_Program edit = patchBenchProgram(3);
    const vx::VX_Program source = patchBenchProgram(4);
    const vx::PatchLockValues noted{100, 90, 1, 140};
    const vx::PatchLockStates locked{true, true, true, true};
    for (auto _ : state) {
        vx::assemblePatchRow(edit, vx::PatchRows::kTimbreA, source);
        const vx::VX_Program sent = edit;
        vx::Block dump = sent.Format_Program_EDIT(0);
        std::vector<std::int64_t> shown = sent.VX_Decode();
        const auto putBacks = vx::patchPutBacks(noted, locked);
        vx::applyPutBacks(edit, putBacks);
        benchmark::DoNotOptimize(dump.data());
        benchmark::DoNotOptimize(shown.data());
    }
}
BENCHMARK(BM_PatchTimbreChoiceAndSend)->Unit(benchmark::kMicrosecond);

} // namespace
