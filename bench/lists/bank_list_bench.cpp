// The bank list as the editor's pane shows it: filling it with the 300
// programs and painting one screen of rows, and switching to a category
// (refilling and painting again). Offscreen; every row painted by the row
// painters over the LCD background.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>

#include "app/AppState.h"
#include "app/Pictures.h"
#include "app/Resources.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/RowPainter.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

namespace {

struct ListRig {
    ListRig()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        vx::sim::ensureApp();
        for (int n = 0; n < 300; ++n)
            app.bank.EVL_PROG[static_cast<std::size_t>(n)].SetData(vx::SimSynth::makeRecord(n));
        vx::BankListServices s;
        s.app = &app;
        s.viewModes = &app.lists.listViews;
        s.painter = &painter;
        list = std::make_unique<vx::ListBox_Prog_Class>(s, "drag prx prg");
        list->resize(270, 412);
        list->show();
        screen = QImage(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void paintScreen()
    {
        QPainter p(&screen);
        list->viewport()->render(&p);
    }

    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    vx::RowPainter painter{pictures};
    vx::AppState app;
    std::unique_ptr<vx::ListBox_Prog_Class> list;
    QImage screen;
};

void BM_FillWith300ProgramsAndPaintOneScreen(benchmark::State& state)
{
    ListRig rig;
    rig.app.lists.listViews.Change_List_View_Mode(state.range(0));
    for (auto _ : state) {
        rig.list->Populate_All();
        rig.paintScreen();
    }
}
BENCHMARK(BM_FillWith300ProgramsAndPaintOneScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CategorySwitch(benchmark::State& state)
{
    ListRig rig;
    std::int64_t category = 0;
    for (auto _ : state) {
        rig.list->Populate_Cat(category);
        rig.paintScreen();
        category = (category + 1) % 8;
    }
}
BENCHMARK(BM_CategorySwitch)->Unit(benchmark::kMillisecond);

} // namespace
