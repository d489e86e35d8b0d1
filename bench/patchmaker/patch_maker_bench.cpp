// The patch maker's work in the program, over the simulated synthesizer:
// a choice in the timbre A row (twelve group copies into the edit record)
// and the send that follows, to the last message out (the editor shown the
// assembled program, the dump, four locked values put back).

#include <benchmark/benchmark.h>

#include "editor/IntroCon.h"
#include "editor/EditX.h"
#include "generators/PatchMaker.h"
#include "generators/PatchMakerControls.h"
#include "support/WindowRig.h"

namespace {

struct PatchMakerBenchRig {
    vx::sim::WindowRig rig;
    vx::PatchMaker* window = nullptr;
    PatchMakerBenchRig()
    {
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
        rig.choose("SoundGeneratorsPatchMaker");
        window = vx::sim::WindowRig::openWindow<vx::PatchMaker>();
        if (window)
            for (vx::PM_lock_Class* lock : window->locks())
                lock->setON(true);
    }
    // The window, or null with the benchmark marked failed.
    vx::PatchMaker* windowFor(benchmark::State& state)
    {
        if (!window)
            state.SkipWithError("no patch maker window");
        return window;
    }
};

// A choice in the timbre A row and the send it leads to, all four locks on.
void BM_PatchMakerChoiceAndSend(benchmark::State& state)
{
    PatchMakerBenchRig b;
    vx::PatchMaker* w = b.windowFor(state);
    if (!w)
        return;
    std::int64_t p = 0;
    for (auto _ : state) {
        w->GroupPrgA[vx::PatchRows::kTimbreA]->SelectItem(p, true);
        w->TimerSend_Action();
        p = (p + 7) % 300;
    }
}
BENCHMARK(BM_PatchMakerChoiceAndSend)->Unit(benchmark::kMicrosecond);

} // namespace
