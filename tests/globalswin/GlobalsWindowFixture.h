#pragma once
// The global-parameters window of the program itself (the one window rig)
// over a simulated synthesizer, with a scripted value pop-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdint>
#include <memory>
#include <vector>

#include "globals/GlbW.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "support/WindowRig.h"

namespace vx::globalswin {


struct AppFirst {
    AppFirst() { sim::ensureApp(); }
};

class GlobalsWindowFixture : public ::testing::Test, private AppFirst {
protected:
    static constexpr int kChannel = 3;

    GlobalsWindowFixture()
    {
        // The program found the synthesizer on the channel it answered with.
        rig.synth.channel = kChannel;
        rig.app.synth.MIDI_CH = kChannel;
        rig.synth.heardMessages.clear();
    }
    ~GlobalsWindowFixture() override { sim::drainEvents(); }

    // Opens the window through the registry, as Global Settings does, and
    // makes it the active one, as a click on it does.
    GlbW& openActive()
    {
        GlbW& w = host->show();
        QApplication::setActiveWindow(&w);
        sim::drainEvents();
        return w;
    }

    // Lets everything on its way arrive, including the received changes the
    // engine applies on its 10 ms timer.
    void settle()
    {
        rig.settle();
        rig.engine->PArMIDITimer_Action();
        sim::drainEvents();
    }

    QvzGlbCont& entry(std::int64_t i) { return rig.app.VX.GlbV[static_cast<std::size_t>(i)]; }

    // The panel of entry i and the point (dx, dy) inside its control, in panel pixels.
    GlbGrp_Class& panelOf(GlbW& w, std::int64_t i) { return *w.GlbGrp(static_cast<int>(entry(i).Group)); }
    QPointF at(std::int64_t i, int dx, int dy)
    {
        return QPointF(static_cast<qreal>(entry(i).Left + dx), static_cast<qreal>(entry(i).Top + dy));
    }

    static void mouse(QWidget& target, QEvent::Type type, QPointF point, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, target.mapToGlobal(point), button, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    static void wheel(QWidget& target, QPointF point, int qtDeltaY)
    {
        QWheelEvent event(point, target.mapToGlobal(point), QPoint(), QPoint(0, qtDeltaY), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&target, &event);
    }

    // Global parameter changes the synthesizer heard, in order.
    std::vector<std::vector<std::uint8_t>> heardChanges() const
    {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& m : rig.synth.heardMessages)
            if (m.size() == sysex::kParamChangeSize && m[6] == sysex::kFuncParamChange)
                out.push_back(m);
        return out;
    }
    static std::vector<std::uint8_t> globalChange(std::int64_t index, std::int64_t value)
    {
        return sysex::paramChange(sysex::kGlobalSection, index, value, kChannel);
    }

    sim::WindowRig program;
    sim::ProgramParts rig = program.parts();
    fakes::FakePopupMenus& popups = program.outside.popups; // every global value pop-up answers `answer`
    // The program's own holder of the window (the engine's globals view).
    GlobalsWindows* host = dynamic_cast<GlobalsWindows*>(program.views().globals);
};

} // namespace vx::globalswin
