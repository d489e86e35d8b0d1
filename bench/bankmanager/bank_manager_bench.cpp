// The bank manager's speed over the simulated synthesizer: opening the
// window with the 300-program bank and a library of 10,000 programs to its
// first paint, and a repaint of the whole window at device pixel ratio 2.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bankmanager/P_BANK.h"
#include "support/WindowRig.h"

namespace {

constexpr int kLibraryPrograms = 10000;

struct BankManagerScene {
    BankManagerScene()
    {
        rig.editor().Intro_Panel().HideMe();
        for (int i = 0; i < kLibraryPrograms; ++i)
            rig.state().lists.PLIB.AddItem(vx::SimSynth::makeRecord(i), 0);
        rig.state().lists.PLIB.Current_Cat = 0;
        holder = rig.registry().kept<vx::BankManagerWindows>();
    }
    // The whole window drawn into a picture of the ratio.
    static void paint(QWidget& window, QImage& into)
    {
        QPainter g(&into);
        window.render(&g);
    }
    vx::sim::WindowRig rig;
    vx::BankManagerWindows* holder = nullptr;
};

void BM_OpenToFirstPaint(benchmark::State& st)
{
    BankManagerScene scene;
    if (!scene.holder) {
        st.SkipWithError("no bank manager");
        return;
    }
    QImage picture(vx::P_BANK::kWidth, vx::P_BANK::kHeight + 40, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        vx::P_BANK& window = scene.holder->show();
        BankManagerScene::paint(window, picture);
        st.PauseTiming();
        scene.holder->slot().discard();
        scene.rig.settle();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_RepaintWholeWindow(benchmark::State& st)
{
    BankManagerScene scene;
    if (!scene.holder) {
        st.SkipWithError("no bank manager");
        return;
    }
    vx::P_BANK& window = scene.holder->show();
    scene.rig.settle();
    const int ratio = static_cast<int>(st.range(0));
    QImage picture(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    BankManagerScene::paint(window, picture);
    for (auto _ : st)
        BankManagerScene::paint(window, picture);
}
BENCHMARK(BM_RepaintWholeWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
