// The editor's speed: a knob drag to the parameter-change message sent, a
// whole program pushed into the controls, and a whole page repainted at
// device pixel ratios 1 and 2, over the simulated synthesizer.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <fstream>
#include <string>

#include "state/GonotGuard.h"
#include "base/Pictures.h"
#include "bankmanager/BankLista_cont.h"
#include "lists/ListBox_Prog_Class.h"
#include "editor/EditACon.h"
#include "support/WindowRig.h"
#include "editor/EditorRig.h"
#include "editor/Group_Class.h"

namespace {

using vx::editortest::EditorRig;

// The first small knob of a shown panel of the filter / amp page.
const vx::QvzVirCont* filterKnob(EditorRig& e, vx::Group_Class*& panel)
{
    e.editor->EdP().ArrangeMe(2);
    panel = e.editor->EdP().ParGroupA(4);
    for (std::int64_t p : panel->CntNo) {
        const vx::QvzVirCont& c = e.par(p);
        if (c.CntType == vx::QvzVirCont::kSmallKnob && c.Visible)
            return &c;
    }
    return nullptr;
}

void BM_KnobDragToMessageSent(benchmark::State& st)
{
    EditorRig e;
    vx::Group_Class* panel = nullptr;
    const vx::QvzVirCont* knob = filterKnob(e, panel);
    if (!knob) {
        st.SkipWithError("no knob");
        return;
    }
    const std::int64_t x = knob->Left + knob->Width / 2, y = knob->Top + knob->Height / 2;
    panel->MouseDown(x, y);
    std::int64_t dy = 0;
    std::size_t sent = 0;
    for (auto _ : st) {
        // One pixel a step, up and back down: every step proposes a new value.
        dy = dy >= 20 ? 0 : dy + 1;
        panel->MouseDrag(x, y - dy);
        ++sent;
        if (sent % 64 == 0) {
            st.PauseTiming();
            e.rig.settle();
            st.ResumeTiming();
        }
    }
    panel->MouseUp(x, y);
}
BENCHMARK(BM_KnobDragToMessageSent)->Unit(benchmark::kMicrosecond);

void BM_DisplaySoundWholeProgram(benchmark::State& st)
{
    EditorRig e;
    e.editor->EdP().ArrangeMe(static_cast<std::int64_t>(st.range(0)));
    vx::VX_Program a, b;
    a.SetData(vx::SimSynth::makeRecord(11));
    b.SetData(vx::SimSynth::makeRecord(12));
    bool flip = false;
    for (auto _ : st) {
        flip = !flip;
        vx::GonotGuard guard(e.app().editor.GONOT);
        e.editor->Display_Sound(flip ? a : b);
    }
}
BENCHMARK(BM_DisplaySoundWholeProgram)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_RepaintWholePage(benchmark::State& st)
{
    EditorRig e;
    e.editor->EdP().ArrangeMe(static_cast<std::int64_t>(st.range(0)));
    const qreal ratio = static_cast<qreal>(st.range(1));
    QWidget& content = *e.editor->content();
    QImage image(QSize(int(content.width() * ratio), int(content.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // The pictures of a density are made when a screen of it first appears:
    // not part of a repaint.
    {
        QPainter g(&image);
        content.render(&g);
    }
    for (auto _ : st) {
        QPainter g(&image);
        content.render(&g);
    }
}
// Every page (0 programs with the bank pane .. 7 arpeggiator / effects) at
// device pixel ratios 1 and 2.
BENCHMARK(BM_RepaintWholePage)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 2}})->Unit(benchmark::kMillisecond);

// The first paint of a page after the editor, started on a screen of ratio 1,
// appears on one of ratio 2: the pictures of that density are made then.
void BM_FirstPaintOnAScreenOfTwiceTheDensity(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        auto e = std::make_unique<EditorRig>();
        e->editor->EdP().ArrangeMe(static_cast<std::int64_t>(st.range(0)));
        QWidget& content = *e->editor->content();
        QImage image(content.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        st.ResumeTiming();
        {
            QPainter g(&image);
            content.render(&g);
        }
        st.PauseTiming();
        e.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintOnAScreenOfTwiceTheDensity)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace {

// The whole start-up over a fresh settings folder and the simulated
// synthesizer: the program's own start-up order, the editor window opened,
// laid out and painted once into a picture.
void BM_StartUpToFirstPaintedEditor(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        auto outside = std::make_unique<vx::wiringtest::Outside>();
        // A first start decodes every picture it shows.
        vx::Pictures::forgetSharedPictures();
        st.ResumeTiming();
        auto app = outside->makeApp();
        app->Open();
        QWidget& content = *app->editor()->content();
        QImage image(content.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter g(&image);
        content.render(&g);
        g.end();
        st.PauseTiming();
        app.reset();
        outside.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstPaintedEditor)->Unit(benchmark::kMillisecond)->Iterations(5);

// The process's resident memory in megabytes (0 where /proc is absent).
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// Resident memory once the editor is up and painted (run it alone:
// --benchmark_filter=Resident, on a screen of ratio 1), and what highlighting
// each of the 300 programs in the bank list, painted each time, adds to it.
void BM_ResidentAfterStartUpAndEveryProgramHighlighted(benchmark::State& st)
{
    for (auto _ : st) {
        auto outside = std::make_unique<vx::wiringtest::Outside>();
        auto app = outside->makeApp();
        app->Open();
        QWidget& content = *app->editor()->content();
        QImage image(content.size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter g(&image);
            content.render(&g);
        }
        const double started = residentMegabytes();
        vx::ListBox_Prog_Class& list = *app->editor()->bankPane().PgGrid;
        QImage rows(list.size(), QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            list.setCurrentIndex(list.model()->index(row, 0));
            list.scrollTo(list.model()->index(row, 0));
            list.render(&rows);
        }
        st.counters["resident_MB"] = started;
        st.counters["added_by_highlights_MB"] = residentMegabytes() - started;
        app.reset();
        outside.reset();
    }
}
BENCHMARK(BM_ResidentAfterStartUpAndEveryProgramHighlighted)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
