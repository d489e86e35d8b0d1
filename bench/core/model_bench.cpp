// Building the whole parameter model once, as start-up does: 301 program
// parameter controls with descriptors, layout and captions, the group
// rectangles and the global-parameter controls.

#include <benchmark/benchmark.h>

#include "params/VX_Module.h"

namespace {

void BM_ConstructParameters(benchmark::State& state)
{
    vx::VX_Module model;
    for (auto _ : state) {
        model.Construct_Parameters();
        benchmark::DoNotOptimize(model.ParV.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConstructParameters)->Unit(benchmark::kMicrosecond);

// The same from a model that was never built (fresh allocations).
void BM_ConstructFreshModel(benchmark::State& state)
{
    for (auto _ : state) {
        auto model = std::make_unique<vx::VX_Module>();
        model->Construct_Parameters();
        benchmark::DoNotOptimize(model.get());
    }
}
BENCHMARK(BM_ConstructFreshModel)->Unit(benchmark::kMicrosecond);

// Showing a whole program: every program parameter's value and value text set.
void BM_SetAllValues(benchmark::State& state)
{
    vx::VX_Module model;
    model.Construct_Parameters();
    std::int64_t v = 0;
    for (auto _ : state) {
        for (int i = 0; i < vx::kProgramParamCount; ++i)
            model.ParV[static_cast<std::size_t>(i)].setValue(v, false);
        v = (v + 1) & 127;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SetAllValues)->Unit(benchmark::kMicrosecond);

} // namespace
