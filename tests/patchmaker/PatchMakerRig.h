#pragma once
// The Patch Maker window opened from the editor's Sound Generators menu in
// the program's own wiring, over the simulated synthesizer, and the user's
// gestures on its rows, locks and buttons.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "editor/IntroCon.h"
#include "editor/EditX.h"
#include "generators/PatchMaker.h"
#include "generators/PatchMakerControls.h"
#include "support/WindowRig.h"

namespace vx {

class PatchMakerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
        editDumpsBefore = rig.synth().counters.editDumps;
        changesBefore = rig.synth().counters.paramChanges;
    }

    PatchMaker* window() { return sim::WindowRig::openWindow<PatchMaker>(); }
    PatchMaker& open()
    {
        EXPECT_TRUE(rig.choose("SoundGeneratorsPatchMaker"));
        PatchMaker* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    int editDumps() const { return rig.outside.synth.counters.editDumps - editDumpsBefore; }
    int paramChanges() const { return rig.outside.synth.counters.paramChanges - changesBefore; }
    // The window's one-shot send has left and the synthesizer has taken it in
    // (the send timer runs only when there is something to send).
    void letTheSendGo()
    {
        sim::drainEvents();
        PatchMaker* w = window();
        ASSERT_TRUE(sim::processUntil([&] { return !w || !w->TimerSend.isActive(); }));
        ASSERT_TRUE(rig.settle());
    }

    static void press(QWidget& w, QPoint at = {5, 5})
    {
        QMouseEvent down(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &down);
    }
    static void click(QWidget& w, QPoint at = {5, 5})
    {
        press(w, at);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &up);
    }
    // One notch of the wheel at x; down: towards the next program.
    static void wheel(QWidget& w, int x, bool down)
    {
        const QPointF at(x, 10);
        QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &e);
    }
    // Chooses program p (0-299) from the row's menu as the user does.
    void choose(PatchMaker& w, int row, std::int64_t p)
    {
        rig.outside.popups.answers.push_back(p);
        press(*w.GroupPrgA[static_cast<std::size_t>(row)]);
    }

    sim::WindowRig rig;
    int editDumpsBefore = 0;
    int changesBefore = 0;
};

} // namespace vx
