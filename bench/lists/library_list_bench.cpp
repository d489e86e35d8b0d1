// The library list showing a category of 2,000 programs: the rows rebuilt
// from the library and one screen of them painted (341 x 600, as the bank
// manager shows it). Switching between two such categories, whose rows the
// painter has drawn before, and the first showing with a fresh painter (the
// LCD background scaled and every visible row drawn anew). Each benchmark
// first checks on a cleared picture that rows really were painted.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>

#include "state/AppState.h"
#include "base/Pictures.h"
#include "base/Resources.h"
#include "lists/LibraryCommands.h"
#include "lists/ListBox_ProgLib_Class.h"
#include "lists/RowPainter.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

namespace {

constexpr QRgb kCleared = 0xFFFF00FF;
constexpr int kPrograms = 2000;

struct LibraryRig {
    LibraryRig()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        vx::sim::ensureApp();
        for (std::int64_t c : {1, 2})
            for (int n = 0; n < kPrograms; ++n) {
                vx::VX_Program p;
                p.SetData(vx::SimSynth::makeRecord(n + static_cast<int>(c) * kPrograms));
                p.SetName("LIB " + std::to_string(c) + "-" + std::to_string(n + 1));
                app.lists.PLIB.AddItem(*p.Data, c);
            }
    }
    std::unique_ptr<vx::ListBox_ProgLib_Class> makeList(vx::RowPainter& painter)
    {
        vx::LibraryListServices s;
        s.program.emplace(app);
        s.lists = &app.lists;
        s.commands = &commands;
        s.viewModes = &app.lists.listViews;
        s.painter = &painter;
        s.pictures = &pictures;
        auto list = std::make_unique<vx::ListBox_ProgLib_Class>(s);
        list->resize(341, 600);
        list->show();
        return list;
    }
    void paintScreen(vx::ListBox_ProgLib_Class& list)
    {
        if (screen.size() != list.viewport()->size())
            screen = QImage(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&screen);
        list.viewport()->render(&p);
    }
    bool paintsRows(vx::ListBox_ProgLib_Class& list)
    {
        list.fun_DisplayCat(1);
        screen.fill(kCleared);
        paintScreen(list);
        for (int y = 0; y < screen.height(); y += 3)
            for (int x = 0; x < screen.width(); x += 3)
                if (screen.pixel(x, y) == kCleared)
                    return false;
        return list.rowCount() == kPrograms;
    }

    vx::AppState app;
    vx::LibraryCommands commands{app.lists, app.bank, nullptr};
    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    QImage screen;
};

void BM_ShowCategoryOf2000(benchmark::State& state)
{
    LibraryRig rig;
    vx::RowPainter painter{rig.pictures};
    rig.app.lists.listViews.Change_List_View_Mode(state.range(0));
    auto list = rig.makeList(painter);
    if (!rig.paintsRows(*list)) {
        state.SkipWithError("the list painted no rows");
        return;
    }
    std::int64_t category = 1;
    for (auto _ : state) {
        category = 3 - category;
        list->fun_DisplayCat(category);
        rig.paintScreen(*list);
    }
}
BENCHMARK(BM_ShowCategoryOf2000)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FirstShowOfCategoryOf2000(benchmark::State& state)
{
    LibraryRig rig;
    {
        vx::RowPainter painter{rig.pictures};
        auto list = rig.makeList(painter);
        if (!rig.paintsRows(*list)) {
            state.SkipWithError("the list painted no rows");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto painter = std::make_unique<vx::RowPainter>(rig.pictures);
        auto list = rig.makeList(*painter);
        state.ResumeTiming();
        list->fun_DisplayCat(2);
        rig.paintScreen(*list);
        state.PauseTiming();
        list.reset();
        painter.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowOfCategoryOf2000)->Unit(benchmark::kMillisecond);

} // namespace
