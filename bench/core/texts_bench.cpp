#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "globals/GlbValueTexts.h"
#include "globals/GlobalParams.h"
#include "params/ControlLayout.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "params/ValueMenu.h"
#include "params/ValueTexts.h"

namespace {

// The text of every value of every program parameter (234 parameters, the
// vocoder bands' 0-32767 included), under the kind its control carries.
void BM_EveryProgramParameterValueText(benchmark::State& state)
{
    const bool arc = state.range(0) != 0;
    std::size_t texts = 0;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 0; i < vx::kProgramParamCount; ++i) {
            const vx::ParamDescriptor& d = vx::kProgramParams[static_cast<std::size_t>(i)];
            const std::int64_t kind = vx::kControlLayout[static_cast<std::size_t>(i)].Param;
            const std::int64_t max = kind == vx::ValueKind::kOscType ? vx::oscTypeMax(arc) : d.Max;
            for (std::int64_t v = d.Min; v <= max; ++v) {
                bytes += vx::ValueTexts::SndValDes(kind, v, arc).size();
                ++texts;
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(texts));
}
BENCHMARK(BM_EveryProgramParameterValueText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The text of every value of every global entry.
void BM_EveryGlobalValueText(benchmark::State& state)
{
    vx::GlobalTable glbV;
    vx::GlobalGroupNames names;
    vx::Construct_GlbParam(glbV, names);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 0; i < vx::kGlobalEntryCount; ++i) {
            const vx::QvzGlbCont& c = glbV[static_cast<std::size_t>(i)];
            for (std::int64_t v = c.Min; v <= c.Max; ++v)
                bytes += vx::GlobalTexts::GlbValDes(c.Param, v).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EveryGlobalValueText)->Unit(benchmark::kMicrosecond);

// The longest program-parameter pop-up list (SPLIT KEY, 128 items).
void BM_SplitKeyMenuItems(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::BuildValueMenuItems(0, 127, 2, false));
}
BENCHMARK(BM_SplitKeyMenuItems)->Unit(benchmark::kMicrosecond);

} // namespace
