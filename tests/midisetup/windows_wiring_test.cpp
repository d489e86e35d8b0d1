// The MIDI windows as the program keeps them: the setup window reached by
// the engine and the menu, the diagnostic windows made on first use and
// ended by closing, the log fed by the engine only while it is open.

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/Pictures.h"
#include "app/Resources.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"
#include "midisetup/MidiWindows.h"
#include "support/SimEventLoop.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace vx {
namespace {

struct Wiring {
    sim::AppFirst first;
    AppState app;
    EngineViews views;
    Engine engine{app, views};
    Resources resources{VX_RESOURCES_DIR};
    Pictures pictures{resources};
    MidiWindows windows{app, engine, views, pictures, nullptr, openFlag(app.windows.Win_MIDI_IO)};
};

TEST(MidiWindows, TheMenuCommandOpensTheSetupWindow)
{
    Wiring w;
    EXPECT_EQ(w.views.midiSetup, &w.windows.setup);
    EXPECT_EQ(w.windows.setup.window(), nullptr);
    w.engine.midi().Show_MIDI_Setup();
    ASSERT_NE(w.windows.setup.window(), nullptr);
    EXPECT_TRUE(w.windows.setup.window()->isVisible());
    EXPECT_EQ(w.windows.setup.window()->StatC->text(), QStringLiteral("Not Connected"));
}

TEST(MidiWindows, TheLogTakesTrafficOnlyWhileItIsOpen)
{
    Wiring w;
    EXPECT_EQ(w.views.messageLog, nullptr);
    w.windows.debug.Debug_Window_Action();
    ASSERT_TRUE(w.windows.debug.DebugWin_ON());
    EXPECT_EQ(w.views.messageLog, &w.windows.debug.DebugWin());
    w.engine.SysexFilter(std::vector<std::uint8_t>{0xC0, 0x05});
    EXPECT_EQ(w.windows.debug.DebugWin().DebStr(), "REC (2) C0 5 \n");

    w.windows.debug.DebugWin().close();
    EXPECT_EQ(w.views.messageLog, nullptr);
    EXPECT_FALSE(w.windows.debug.DebugWin_ON());
    sim::drainEvents();
    // A new window starts with an empty log.
    w.windows.debug.Debug_Window_Action();
    EXPECT_TRUE(w.windows.debug.DebugWin().DebStr().empty());
    EXPECT_EQ(w.windows.debug.DebugWin().windowTitle(), QStringLiteral("Debug"));
}

TEST(MidiWindows, TheTableShowsTheEditProgramAndClosingStopsSensing)
{
    Wiring w;
    w.app.VX.Construct_Parameters();
    w.app.editor.EVL_EDIT.Data = Block(316, 7);
    w.windows.debug.Debug_Seq_Data_Action();
    DebugSeq& table = w.windows.debug.DebugSeq();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.DB->item(300, 1)->text(), QStringLiteral("7"));
    table.BevelButton2_Action();
    ASSERT_TRUE(table.Timer1.isActive());
    table.close();
    EXPECT_FALSE(table.Timer1.isActive());
    EXPECT_FALSE(w.windows.debug.DebugSeq_ON());
    sim::drainEvents();
    EXPECT_EQ(w.windows.debug.DebugSeq().BevelButton2->text(), QStringLiteral("Sense"));
}

} // namespace
} // namespace vx
