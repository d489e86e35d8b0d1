// Start-up cost of the resources: every picture decoded, the knob strips cut
// out of `basicrez` with their masks, the factory data and sound sets read.
// Each iteration starts from nothing, as a fresh start of the program does.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/Pictures.h"
#include "base/Resources.h"

namespace {

const std::filesystem::path kFolder{VX_RESOURCES_DIR};

void BM_LoadEveryResourceAtStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        vx::Pictures::forgetSharedPictures();
        state.ResumeTiming();
        vx::Resources resources(kFolder);
        vx::Pictures pictures(resources);
        pictures.InitPics();
        for (const vx::PictureInfo& info : vx::kPictures)
            benchmark::DoNotOptimize(pictures.picture(info.id).constBits());
        benchmark::DoNotOptimize(resources.thevorta().data());
        benchmark::DoNotOptimize(resources.thevorta_arc().data());
        benchmark::DoNotOptimize(resources.Dravik_Vortalux_Private_Collection_Best_of_the_1980s().data());
        benchmark::DoNotOptimize(resources.Retro_SIGILS().data());
    }
}
BENCHMARK(BM_LoadEveryResourceAtStartUp)->Unit(benchmark::kMillisecond);

void BM_InitPics(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        vx::Pictures::forgetSharedPictures();
        state.ResumeTiming();
        vx::Resources resources(kFolder);
        vx::Pictures pictures(resources);
        pictures.InitPics();
        benchmark::DoNotOptimize(pictures.Vortalux_Knob_LG.constBits());
    }
}
BENCHMARK(BM_InitPics)->Unit(benchmark::kMillisecond);

// Once decoded, a picture comes back from the accessor without any work.
void BM_PictureAccessorAfterFirstUse(benchmark::State& state)
{
    vx::Resources resources(kFolder);
    vx::Pictures pictures(resources);
    pictures.MoLCD();
    for (auto _ : state)
        benchmark::DoNotOptimize(&pictures.MoLCD());
}
BENCHMARK(BM_PictureAccessorAfterFirstUse);

} // namespace
