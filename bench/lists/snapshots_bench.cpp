// The snapshot list on the paths the user waits for, in the program itself
// over the simulated synthesizer: taking a snapshot of the edit program with
// the Snap Shots command while the snapshots window is open (its row added),
// and saving and loading a list of 1,000 snapshots through the window's File
// menu (the program-library file written atomically to disk, read back whole
// and checked). Goals: under 1 ms to take one, under 20 ms to save or load
// 1,000.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPushButton>

#include "library/SnapshotsWindow.h"
#include "support/WindowRig.h"

namespace {

constexpr int kListSize = 1000;

// The snapshots window's File menu choices.
constexpr std::int64_t kSavePrograms = 0;
constexpr std::int64_t kLoadPrograms = 1;
constexpr std::int64_t kClearTheList = 3;

struct SnapshotsScene {
    SnapshotsScene()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The Snap Shots items wait for the intro to close; the edit program
        // it then asks for arrives before anything is timed.
        const int asked = rig.synth().counters.currentRequests;
        rig.editor().Intro_Panel().HideMe();
        vx::sim::processUntil([&] {
            return rig.synth().counters.currentRequests > asked
                && rig.state().editor.EVL_EDIT.GetData() == rig.synth().editBuffer.GetData();
        });
        rig.menuBar().choose("SnapShotViewSnapShots");
        vx::sim::processUntil([] { return vx::sim::WindowRig::openWindow<vx::SNAP>() != nullptr; });
        window = vx::sim::WindowRig::openWindow<vx::SNAP>();
    }
    // A choice of the window's File menu, as the user makes it.
    void file(std::int64_t choice, const QString& path = {})
    {
        if (!path.isEmpty())
            rig.outside.dialogs.answerWith(path);
        rig.outside.popups.answers = {choice};
        window->PushFile->click();
    }
    void fill(int count)
    {
        file(kClearTheList);
        for (int k = 0; k < count; ++k) {
            vx::VX_Program p;
            p.SetData(vx::SimSynth::makeRecord(k));
            rig.state().snapshots.AddSnapShot(p);
        }
    }
    int rows() const { return window->SnGrid->model()->rowCount(); }
    QString path() const { return rig.outside.tmp.filePath(QStringLiteral("snapshots.vxlib")); }

    vx::sim::WindowRig rig;
    vx::SNAP* window = nullptr;
};

void BM_TakeSnapshotWithTheWindowOpen(benchmark::State& state)
{
    SnapshotsScene scene;
    if (!scene.window) {
        state.SkipWithError("no snapshots window");
        return;
    }
    auto& snapshots = scene.rig.state().snapshots;
    scene.file(kClearTheList);
    for (auto _ : state) {
        scene.rig.menuBar().choose("SnapShotAddSnapshot");
        if (snapshots.SnapPrgCount() >= kListSize) {
            state.PauseTiming();
            scene.file(kClearTheList);
            state.ResumeTiming();
        }
    }
    const std::int64_t before = snapshots.SnapPrgCount();
    scene.rig.menuBar().choose("SnapShotAddSnapshot");
    if (snapshots.SnapPrgCount() != before + 1)
        state.SkipWithError("the command took no snapshot");
    else if (!vx::sim::processUntil([&] { return scene.rows() == snapshots.SnapPrgCount(); }))
        state.SkipWithError("the window's rows do not follow the list");
}
BENCHMARK(BM_TakeSnapshotWithTheWindowOpen)->Unit(benchmark::kMicrosecond);

void BM_SaveThousandSnapshots(benchmark::State& state)
{
    SnapshotsScene scene;
    if (!scene.window) {
        state.SkipWithError("no snapshots window");
        return;
    }
    scene.fill(kListSize);
    const std::size_t told = scene.rig.outside.messages.messages.size();
    for (auto _ : state)
        scene.file(kSavePrograms, scene.path());
    if (QFileInfo(scene.path()).size() != qint64(kListSize) * 316 + 26
        || scene.rig.outside.messages.messages.size() != told)
        state.SkipWithError("not saved");
}
BENCHMARK(BM_SaveThousandSnapshots)->Unit(benchmark::kMillisecond);

void BM_LoadThousandSnapshots(benchmark::State& state)
{
    SnapshotsScene scene;
    if (!scene.window) {
        state.SkipWithError("no snapshots window");
        return;
    }
    scene.fill(kListSize);
    const std::vector<vx::VX_Program> taken = scene.rig.state().snapshots.list();
    scene.file(kSavePrograms, scene.path());
    for (auto _ : state) {
        state.PauseTiming();
        scene.file(kClearTheList);
        state.ResumeTiming();
        scene.file(kLoadPrograms, scene.path());
    }
    if (scene.rig.state().snapshots.list() != taken
        || !vx::sim::processUntil([&] { return scene.rows() == kListSize; }))
        state.SkipWithError("not every snapshot came back");
}
BENCHMARK(BM_LoadThousandSnapshots)->Unit(benchmark::kMillisecond);

} // namespace
