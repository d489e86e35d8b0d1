// The virtual keyboard's speed, over the simulated synthesizer: a note key
// pressed in the editor window to its note-on message sent, and the on-screen
// piano's keyboard repainted whole (as after a resize) and for one key lit,
// at device pixel ratios 1 and 2.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <memory>

#include "keyboard/GrandPiano_Class.h"
#include "keyboard/VPiano.h"
#include "support/WindowRig.h"

namespace {

struct Rig {
    Rig()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        rig = std::make_unique<vx::sim::WindowRig>();
    }
    vx::sim::WindowRig& operator*() { return *rig; }
    std::unique_ptr<vx::sim::WindowRig> rig;
};

void key(QWidget& target, QEvent::Type type)
{
    QKeyEvent event(type, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QApplication::sendEvent(&target, &event);
}

// From the key event's delivery to the editor window to the note-on handed
// to the MIDI service; the release and its note-off (the next poll of held
// keys, 10 ms on) are outside the measured time.
void BM_KeyPressToNoteOn(benchmark::State& st)
{
    Rig r;
    vx::sim::WindowRig& rig = *r;
    QWidget& editor = rig.editor();
    rig.synth().heardChannelMessages.clear();
    std::size_t pressed = 0;
    for (auto _ : st) {
        key(editor, QEvent::KeyPress);
        st.PauseTiming();
        ++pressed;
        key(editor, QEvent::KeyRelease);
        vx::sim::processUntil([&] { return rig.synth().heardChannelMessages.size() >= 2 * pressed; });
        st.ResumeTiming();
    }
    if (rig.synth().heardChannelMessages.size() != 2 * pressed)
        st.SkipWithError("a note went missing");
}
BENCHMARK(BM_KeyPressToNoteOn)->Unit(benchmark::kMicrosecond)->Iterations(300);

vx::GrandPiano_Class& pianoKeys(vx::sim::WindowRig& rig)
{
    rig.registry().showWindow(vx::FeatureWindow::VirtualPiano);
    return *vx::sim::WindowRig::openWindow<vx::VPiano>()->GrandP;
}

// Every key drawn again into the keyboard's picture and the picture copied,
// as after each step of a resize (the width changes by a pixel each time).
void BM_PianoRepaintWhole(benchmark::State& st)
{
    Rig r;
    vx::GrandPiano_Class& keys = pianoKeys(*r);
    const qreal ratio = static_cast<qreal>(st.range(0));
    const int width = static_cast<int>(st.range(1));
    QImage image(QSize(int((width + 1) * ratio), int(keys.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    bool wider = false;
    for (auto _ : st) {
        wider = !wider;
        keys.resize(width + (wider ? 1 : 0), keys.height());
        QPainter g(&image);
        keys.render(&g);
    }
}
BENCHMARK(BM_PianoRepaintWhole)->ArgsProduct({{1, 2}, {810, 1334}})->Unit(benchmark::kMillisecond);

// One key lit and unlit in turn, as a note played elsewhere shows: the key's
// rectangle drawn into the picture and that rectangle repainted.
void BM_PianoLightOneKey(benchmark::State& st)
{
    Rig r;
    vx::GrandPiano_Class& keys = pianoKeys(*r);
    const qreal ratio = static_cast<qreal>(st.range(0));
    QImage image(keys.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        QPainter g(&image);
        keys.render(&g);
    }
    bool lit = false;
    const std::int64_t key = 25;
    const QRect area(126 * 2 + 11, 0, 11, 63);
    for (auto _ : st) {
        lit = !lit;
        if (lit)
            keys.PaintKeyDN(key, true);
        else
            keys.PaintKeyUP(key, true);
        QPainter g(&image);
        keys.render(&g, area.topLeft(), QRegion(area));
    }
}
BENCHMARK(BM_PianoLightOneKey)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
