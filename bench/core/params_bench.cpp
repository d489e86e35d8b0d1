// Lookups that run once per received parameter change or per shown oscillator.

#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every (mID, sID) pair of the table, looked up back to its index.
void BM_GetParamIndexAll(benchmark::State& state)
{
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& p : vx::kProgramParams)
            sum += vx::Get_Param_Index(p.mID, p.sID);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GetParamIndexAll);

// Caption, maximum and range of both controls for every ARC type.
void BM_OscCtrlAllTypes(benchmark::State& state)
{
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int64_t t = 0; t <= vx::oscTypeMax(true); ++t) {
            sum += vx::oscCtrlRange(1, t, true).Max + vx::oscCtrlRange(2, t, true).Max;
            sum += static_cast<std::int64_t>(vx::Desc_OSCType(t, true).size());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OscCtrlAllTypes);

// The codec's sign question for the twelve CTRL parameters of one record.
void BM_CtrlSignRule(benchmark::State& state)
{
    std::vector<std::uint8_t> record(316, 0);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 7);
    for (auto _ : state) {
        int n = 0;
        for (int i = 0; i < vx::kProgramParamCount; ++i)
            n += vx::oscCtrlParamIsSigned(i, record) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CtrlSignRule);

} // namespace
