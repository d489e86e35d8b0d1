// The activity lamps, the status flash window and the parameter-table window.

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "midi/Engine.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/MIDIIndicator.h"
#include "midisetup/StatWin.h"
#include "params/ParamTable.h"
#include "support/SimEventLoop.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace vx {
namespace {

class LampsTest : public ::testing::Test {
protected:
    sim::AppFirst app;
    MIDIIndicator lamps;
};

TEST_F(LampsTest, ALampLightsOnceAndGoesDarkHalfASecondAfterTheLastTrigger)
{
    EXPECT_EQ(lamps.size(), QSize(44, 10));
    EXPECT_FALSE(lamps.M_IN() || lamps.M_KBD() || lamps.M_OUT());
    lamps.Trigger_OUT();
    EXPECT_TRUE(lamps.M_OUT());
    EXPECT_EQ(lamps.C_OUT->repaintRequests(), 1);
    EXPECT_TRUE(lamps.Timer_OUT.isActive());
    EXPECT_TRUE(lamps.Timer_OUT.isSingleShot());
    EXPECT_EQ(lamps.Timer_OUT.interval(), 500);

    // Triggers while lit only restart the half second.
    for (int i = 0; i < 100; ++i)
        lamps.Trigger_OUT();
    EXPECT_EQ(lamps.C_OUT->repaintRequests(), 1);
    EXPECT_GT(lamps.Timer_OUT.remainingTime(), 400);
    // The other two lamps are untouched.
    EXPECT_FALSE(lamps.M_IN() || lamps.M_KBD());
    EXPECT_FALSE(lamps.Timer_IN.isActive() || lamps.Timer_KBD.isActive());

    ASSERT_TRUE(sim::processUntil([&] { return !lamps.M_OUT(); }));
    EXPECT_EQ(lamps.C_OUT->repaintRequests(), 2);
}

TEST_F(LampsTest, EachTriggerLightsItsOwnLamp)
{
    struct Case {
        void (MIDIIndicator::*trigger)();
        bool (MIDIIndicator::*lit)() const;
    };
    for (const Case c : {Case{&MIDIIndicator::Trigger_IN, &MIDIIndicator::M_IN},
                         Case{&MIDIIndicator::Trigger_KBD, &MIDIIndicator::M_KBD},
                         Case{&MIDIIndicator::Trigger_OUT, &MIDIIndicator::M_OUT}}) {
        MIDIIndicator fresh;
        (fresh.*c.trigger)();
        const int lit = int(fresh.M_IN()) + int(fresh.M_KBD()) + int(fresh.M_OUT());
        EXPECT_EQ(lit, 1);
        EXPECT_TRUE((fresh.*c.lit)());
    }
    EXPECT_EQ(lamps.C_IN->geometry(), QRect(0, 2, 7, 7));
    EXPECT_EQ(lamps.C_KBD->geometry(), QRect(12, 2, 7, 7));
    EXPECT_EQ(lamps.C_OUT->geometry(), QRect(24, 2, 7, 7));
    EXPECT_EQ(lamps.C_KBD->toolTip(), QStringLiteral("MIDI IN Controller"));
}

TEST(StatusFlash, StatusesShareOneWindowThatClosesASecondAfterTheLast)
{
    sim::ensureApp();
    QStringList keys;
    StatusFlashWindows flash([&](const QString& key) { keys << key; });
    EXPECT_EQ(flash.window(), nullptr);
    flash.flash(QStringLiteral("Note Velocity: 105"));
    StatWin* first = flash.window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(275, 20));
    flash.flash(QStringLiteral("Note Velocity: 110"));
    EXPECT_EQ(flash.window(), first);
    EXPECT_EQ(first->Stat->text(), QStringLiteral("Note Velocity: 110"));
    EXPECT_TRUE(first->Timer1.isActive());
    EXPECT_TRUE(first->Timer1.isSingleShot());

    // A key typed while it is in front goes on to the keyboard handler.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QCoreApplication::sendEvent(first, &press);
    EXPECT_EQ(keys, QStringList{QStringLiteral("z")});
    EXPECT_FALSE(press.isAccepted());

    ASSERT_TRUE(sim::processUntil([&] { return flash.window() == nullptr; }));
    flash.flash(QStringLiteral("Octave 1"));
    ASSERT_NE(flash.window(), nullptr);
    EXPECT_EQ(flash.window()->Stat->text(), QStringLiteral("Octave 1"));
}

class DebugSeqTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.VX.Construct_Parameters();
        engine.setBackend(nullptr);
    }
    sim::AppFirst app;
    AppState state;
    EngineViews views;
    Engine engine{state, views};
    DebugSeq window{state.VX.ParV, engine.midi()};
};

TEST_F(DebugSeqTest, DispSqFillsTheTableAndTheRecordBytesOnly)
{
    EXPECT_EQ(window.ListDS->rowCount(), 1001);
    EXPECT_EQ(window.DB->rowCount(), 1001);
    EXPECT_EQ(window.ListDS->horizontalHeaderItem(5)->text(), QStringLiteral(" offset"));
    VX_Program program;
    program.Data = Block(316, 0);
    (*program.Data)[300] = 255;
    state.VX.ParV[20].xValue = -24;
    window.DispSq(program);
    const auto& p = state.VX.ParV[233];
    EXPECT_EQ(window.ListDS->item(233, 0)->text(), QStringLiteral("233"));
    EXPECT_EQ(window.ListDS->item(233, 1)->text(), QString::fromStdString(p.Caption));
    EXPECT_EQ(window.ListDS->item(233, 5)->text(), QString::number(p.Offset));
    EXPECT_EQ(window.ListDS->item(233, 7)->text(), QString::number(p.sID));
    EXPECT_EQ(window.ListDS->item(20, 2)->text(), QStringLiteral("-24"));
    EXPECT_EQ(window.ListDS->item(234, 0), nullptr);
    EXPECT_EQ(window.DB->item(300, 1)->text(), QStringLiteral("255"));
    EXPECT_EQ(window.DB->item(301, 0), nullptr);

    // A short record shows what it holds, no more.
    DebugSeq fresh(state.VX.ParV, engine.midi());
    program.Data = Block(3, 9);
    fresh.DispSq(program);
    EXPECT_EQ(fresh.DB->item(2, 1)->text(), QStringLiteral("9"));
    EXPECT_EQ(fresh.DB->item(3, 0), nullptr);
}

TEST_F(DebugSeqTest, SenseTogglesTheRequestEverySecond)
{
    EXPECT_EQ(window.BevelButton2->text(), QStringLiteral("Sense"));
    window.BevelButton2->click();
    EXPECT_TRUE(window.Timer1.isActive());
    EXPECT_EQ(window.Timer1.interval(), 1000);
    EXPECT_EQ(window.BevelButton2->text(), QStringLiteral("Sense ON"));
    window.BevelButton2->click();
    EXPECT_FALSE(window.Timer1.isActive());
    EXPECT_EQ(window.BevelButton2->text(), QStringLiteral("Sense OFF"));
    // A request starts the on-line check.
    state.engine.ON_LINE = true;
    window.BevelButton1->click();
    EXPECT_FALSE(state.engine.ON_LINE);
}

} // namespace
} // namespace vx
