// Costs of the program codec on the paths every received, sent or generated
// program takes: packing for dumps, decoding for display, encoding for the
// generators, and a received dump taken all the way to parameter values.

#include <benchmark/benchmark.h>

#include <random>

#include "program/ParamCodec.h"
#include "program/QXR_Zip.h"
#include "program/VX_Program.h"

namespace {

vx::Block sampleRecord()
{
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> byte(0, 255);
    vx::Block r(vx::kRecordSize);
    for (auto& b : r)
        b = static_cast<std::uint8_t>(byte(gen));
    return r;
}

void BM_PackUnpackRecord(benchmark::State& state)
{
    const vx::Block record = sampleRecord();
    for (auto _ : state) {
        vx::Block packed = vx::QXR_Zip::Pack_Data_Prg(record);
        vx::Block back = vx::QXR_Zip::UnPackData_Prg(packed);
        benchmark::DoNotOptimize(back.data());
    }
}
BENCHMARK(BM_PackUnpackRecord);

void BM_DecodeAllParameters(benchmark::State& state)
{
    vx::VX_Program p;
    p.SetData(sampleRecord());
    for (auto _ : state) {
        auto values = p.VX_Decode();
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_DecodeAllParameters);

void BM_EncodeAllParameters(benchmark::State& state)
{
    vx::VX_Program p;
    p.SetData(sampleRecord());
    const auto values = p.VX_Decode();
    for (auto _ : state) {
        vx::Block record = p.VX_Encode(values);
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_EncodeAllParameters);

// Goal: under 20 microseconds.
void BM_ReceivedDumpFullyDecoded(benchmark::State& state)
{
    vx::VX_Program source;
    source.SetData(sampleRecord());
    const vx::Block dump = source.Format_Program_ROM(123, 0);
    for (auto _ : state) {
        vx::VX_Program p;
        p.setSysexDat(dump);
        p.VX_Set_Params();
        benchmark::DoNotOptimize(p.Par.data());
    }
}
BENCHMARK(BM_ReceivedDumpFullyDecoded);

} // namespace
