// Repainting the owner-drawn parameter controls on the offscreen platform:
// one small knob, and a panel of twenty controls of every kind, at device
// pixel ratios 1 and 2 (the twice-size pictures on the 2x target).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <vector>

#include "base/Pictures.h"
#include "controls/ControlArt.h"
#include "controls/ParamControlPainter.h"
#include "params/ParamTable.h"
#include "params/VX_Module.h"

namespace {

void ensureGui()
{
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

struct Scene {
    Scene()
    {
        ensureGui();
        model.Construct_Parameters();
        model.bindState(&arc, prefs);
        for (vx::QvzVirCont& c : model.ParV)
            c.ApplyValue();
        // The first text drawn loads the fonts and the first picture drawn at
        // each ratio decodes it: done here, once, as the program's first paint.
        for (const qreal ratio : {1.0, 2.0}) {
            QImage warm(static_cast<int>(600 * ratio), static_cast<int>(400 * ratio),
                        QImage::Format_ARGB32_Premultiplied);
            warm.setDevicePixelRatio(ratio);
            QPainter g(&warm);
            for (int i = 13; i < vx::kProgramParamCount; ++i)
                painter.GetImage(g, model.ParV[static_cast<std::size_t>(i)]);
        }
    }
    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    vx::ControlArt art{pictures};
    vx::VX_Module model;
    vx::ParamControlPainter painter{art, &model};
    bool arc = false;
    std::array<std::int64_t, 2> prefs{1, 0};
};

Scene& scene()
{
    static Scene s;
    return s;
}

QImage target(int w, int h, qreal ratio)
{
    QImage image(static_cast<int>(w * ratio), static_cast<int>(h * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// One small knob at its place, as a panel repaints a control whose value
// changed: background slice, strip frame and value text.
void BM_RepaintOneKnob(benchmark::State& state)
{
    Scene& s = scene();
    const qreal ratio = static_cast<qreal>(state.range(0));
    vx::QvzVirCont& knob = *s.model.control(29);
    QImage image = target(200, 100, ratio);
    std::int64_t value = knob.Min;
    for (auto _ : state) {
        knob.setValue(value, false);
        value = value < knob.Max ? value + 1 : knob.Min;
        QPainter g(&image);
        g.setClipRect(vx::ParamControlPainter::controlRect(knob));
        s.painter.GetImage(g, knob);
    }
}
BENCHMARK(BM_RepaintOneKnob)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Twenty controls of every kind (knobs, value boxes, displays, LED buttons,
// switches, the effect knob and the step grid) painted as one panel repaint.
void BM_RepaintPanelOfTwenty(benchmark::State& state)
{
    Scene& s = scene();
    const qreal ratio = static_cast<qreal>(state.range(0));
    std::vector<vx::QvzVirCont*> controls;
    for (const int group : {7, 25, 26, 0, 1}) {
        for (vx::QvzVirCont& c : s.model.ParV) {
            if (controls.size() < 20 && c.Group == group && c.ImageX && c.Visible && &c - s.model.ParV.data() >= 13
                && &c - s.model.ParV.data() < vx::kProgramParamCount)
                controls.push_back(&c);
        }
    }
    QImage image = target(460, 320, ratio);
    for (auto _ : state) {
        QPainter g(&image);
        for (const vx::QvzVirCont* c : controls)
            s.painter.GetImage(g, *c);
    }
    state.counters["controls"] = static_cast<double>(controls.size());
}
BENCHMARK(BM_RepaintPanelOfTwenty)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
