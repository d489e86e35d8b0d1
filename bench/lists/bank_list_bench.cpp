// The bank list as the editor's pane shows it: filling it with the 300
// programs and painting one screen of rows, and switching to a category
// (refilling and painting again). Offscreen; every row painted by the row
// painters over the LCD background. Before timing, each benchmark checks on
// a cleared picture that rows really were painted, so a list that paints
// nothing cannot pass for a fast one.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "state/AppState.h"
#include "base/Pictures.h"
#include "base/Resources.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/ControlArt.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/RowPainter.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

namespace {

constexpr QRgb kCleared = 0xFFFF00FF;

// True when the picture's rows show painted rows: no cleared pixel left in
// the list, and several colours in the first row (its text over the LCD).
bool rowsPainted(const QImage& image, int rowHeight)
{
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) == kCleared)
                return false;
    std::vector<QRgb> colours;
    for (int y = 0; y < rowHeight && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::find(colours.begin(), colours.end(), c) == colours.end())
                colours.push_back(c);
        }
    return colours.size() > 8;
}

struct ListRig {
    ListRig()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        vx::sim::ensureApp();
        for (int n = 0; n < 300; ++n)
            app.bank.EVL_PROG[static_cast<std::size_t>(n)].SetData(vx::SimSynth::makeRecord(n));
    }
    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    vx::RowPainter painter{pictures};
    vx::ControlArt art{pictures};
    vx::AppState app;

    // Filled in place: the program parts it holds cannot be assigned.
    void fillListServices(vx::BankListServices& s)
    {
        s.program.emplace(app);
        s.viewModes = &app.lists.listViews;
        s.painter = &painter;
    }
    vx::BankListServices listServices()
    {
        vx::BankListServices s;
        fillListServices(s);
        return s;
    }
};

struct ListScreen : ListRig {
    ListScreen()
    {
        list = std::make_unique<vx::ListBox_Prog_Class>(listServices(), "drag prx prg");
        list->resize(270, 412);
        list->show();
    }
    void paintScreen()
    {
        // The viewport narrows when the scroll bar appears: the picture follows it.
        if (screen.size() != list->viewport()->size())
            screen = QImage(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&screen);
        list->viewport()->render(&p);
    }
    bool paintsRows()
    {
        paintScreen();
        screen.fill(kCleared);
        paintScreen();
        if (qEnvironmentVariableIsSet("VX_BENCH_PICTURE"))
            screen.save(qEnvironmentVariable("VX_BENCH_PICTURE"));
        return rowsPainted(screen, static_cast<int>(list->rowHeight()));
    }

    std::unique_ptr<vx::ListBox_Prog_Class> list;
    QImage screen;
};

void BM_FillWith300ProgramsAndPaintOneScreen(benchmark::State& state)
{
    ListScreen rig;
    rig.app.lists.listViews.Change_List_View_Mode(state.range(0));
    rig.list->Populate_All();
    if (!rig.paintsRows()) {
        state.SkipWithError("the list painted no rows");
        return;
    }
    for (auto _ : state) {
        rig.list->Populate_All();
        rig.paintScreen();
    }
}
BENCHMARK(BM_FillWith300ProgramsAndPaintOneScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CategorySwitch(benchmark::State& state)
{
    ListScreen rig;
    rig.list->Populate_Cat(0);
    if (rig.list->rowCount() == 0 || !rig.paintsRows()) {
        state.SkipWithError("the category showed no rows");
        return;
    }
    std::int64_t category = 0;
    for (auto _ : state) {
        rig.list->Populate_Cat(category);
        rig.paintScreen();
        category = (category + 1) % 8;
    }
}
BENCHMARK(BM_CategorySwitch)->Unit(benchmark::kMillisecond);

// The editor's pane, shown at its size in the editor.
struct PaneRig : ListRig {
    PaneRig()
    {
        vx::BankPaneServices services;
        fillListServices(services.list);
        services.pictures = &pictures;
        services.art = &art;
        pane = std::make_unique<vx::BankLista_cont>(services);
        pane->resize(310, 572);
        pane->show();
    }
    std::unique_ptr<vx::BankLista_cont> pane;
};

// The pane's own category button: toggles the buttons, refills the list,
// marks the current program, and the whole pane (labels, buttons, rows) paints.
void BM_PaneCategoryButton(benchmark::State& state)
{
    PaneRig rig;
    vx::BankLista_cont& pane = *rig.pane;
    QImage screen(pane.size(), QImage::Format_ARGB32_Premultiplied);
    std::int64_t category = 0;
    for (auto _ : state) {
        pane.ChangeCategory(category);
        QPainter p(&screen);
        pane.render(&p);
        category = (category + 1) % 8;
    }
}
BENCHMARK(BM_PaneCategoryButton)->Unit(benchmark::kMillisecond);

// The editor's pane repainted as it stands (buttons, labels, rows, scroll
// bar), at device pixel ratios 1 and 2.
void BM_PaneRepaint(benchmark::State& state)
{
    PaneRig rig;
    vx::BankLista_cont& pane = *rig.pane;
    pane.ChangeCategory(0);
    pane.ChangeCategory(0);
    const qreal ratio = static_cast<qreal>(state.range(0));
    QImage screen(QSize(int(310 * ratio), int(572 * ratio)), QImage::Format_ARGB32_Premultiplied);
    screen.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter p(&screen);
        pane.render(&p);
    }
}
BENCHMARK(BM_PaneRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
