// The snapshot list on the paths the user waits for: taking a snapshot of
// the edit program with the Snap Shots command while the snapshots window is
// open (its row added), and saving and loading a list of 1,000 snapshots
// through the file commands (the program-library file written atomically to
// disk, read back whole and checked). Goals: under 1 ms to take one, under
// 20 ms to save or load 1,000.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "state/AppState.h"
#include "base/Pictures.h"
#include "base/Resources.h"
#include "files/FileManager.h"
#include "library/SnapshotsWindow.h"
#include "lists/RowPainter.h"
#include "menus/ModPop.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

namespace {

constexpr int kListSize = 1000;

struct SnapshotRig {
    SnapshotRig()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        vx::sim::ensureApp();
        app.editor.EVL_EDIT.SetData(vx::SimSynth::makeRecord(5));
        vx::SnapshotsServices s;
        s.snapshots = &app.snapshots;
        s.bank = &app.bank;
        s.editor = &app.editor;
        s.synth = &app.synth;
        s.engine = &app.engine;
        s.painter = &painter;
        s.pictures = &pictures;
        windows = std::make_unique<vx::SnapshotsWindows>(s, vx::OpenFlag());
        windows->alert = nullptr;
        windows->show();
        vx::ModPop::Services p;
        p.snapshots = &app.snapshots;
        pop = std::make_unique<vx::ModPop>(vx::programParts(app), p);
        vx::FileManagerServices f;
        f.dialogs = &dialogs;
        f.snapshots = &app.snapshots;
        files = std::make_unique<vx::File_Manager>(app, f);
    }
    void fill(int count)
    {
        app.snapshots.Clear();
        for (int k = 0; k < count; ++k) {
            vx::VX_Program p;
            p.SetData(vx::SimSynth::makeRecord(k));
            app.snapshots.AddSnapShot(p);
        }
    }
    std::string path() const { return dir.filePath(QStringLiteral("snapshots.vxlib")).toStdString(); }

    vx::AppState app;
    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    vx::RowPainter painter{pictures};
    std::unique_ptr<vx::SnapshotsWindows> windows;
    std::unique_ptr<vx::ModPop> pop;
    vx::fakes::FakeFileDialogs dialogs;
    std::unique_ptr<vx::File_Manager> files;
    QTemporaryDir dir;
};

SnapshotRig& rig()
{
    static SnapshotRig r;
    return r;
}

void BM_TakeSnapshotWithTheWindowOpen(benchmark::State& state)
{
    SnapshotRig& r = rig();
    r.app.snapshots.Clear();
    for (auto _ : state) {
        r.pop->OpenByCode(vx::CommandCode::kAddSnapshot);
        if (r.app.snapshots.SnapPrgCount() >= kListSize) {
            state.PauseTiming();
            r.app.snapshots.Clear();
            state.ResumeTiming();
        }
    }
    if (r.windows->window()->SnGrid->model()->rowCount() != r.app.snapshots.SnapPrgCount())
        state.SkipWithError("the window's rows do not follow the list");
}
BENCHMARK(BM_TakeSnapshotWithTheWindowOpen)->Unit(benchmark::kMicrosecond);

void BM_SaveThousandSnapshots(benchmark::State& state)
{
    SnapshotRig& r = rig();
    r.fill(kListSize);
    for (auto _ : state) {
        r.dialogs.answers.push_back(r.path());
        if (!r.files->Save_Snap_Shots(QString()))
            state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SaveThousandSnapshots)->Unit(benchmark::kMillisecond);

void BM_LoadThousandSnapshots(benchmark::State& state)
{
    SnapshotRig& r = rig();
    r.fill(kListSize);
    r.dialogs.answers.push_back(r.path());
    r.files->Save_Snap_Shots(QString());
    for (auto _ : state) {
        state.PauseTiming();
        r.app.snapshots.Clear();
        r.dialogs.answers.push_back(r.path());
        state.ResumeTiming();
        if (!r.files->Load_Snap_Shots())
            state.SkipWithError("not loaded");
    }
    if (r.app.snapshots.SnapPrgCount() != kListSize)
        state.SkipWithError("not every snapshot came back");
}
BENCHMARK(BM_LoadThousandSnapshots)->Unit(benchmark::kMillisecond);

} // namespace
