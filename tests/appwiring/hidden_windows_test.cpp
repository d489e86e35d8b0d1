// A window that is hidden wakes nothing: the timers that only animate it
// stop while it is hidden and go on when it shows again.

#include "support/WindowRig.h"

#include "midisetup/MidiWindows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace vx {
namespace {

using wiringtest::openAndFindSynth;
using wiringtest::Outside;

// Off-line, the MIDI setup window's status blinks while the window shows;
// OK hides the window and the blinking with it.
TEST(HiddenWindows, TheMidiSetupStatusBlinksOnlyWhileTheWindowShows)
{
    Outside outside;
    auto app = outside.makeApp();
    ASSERT_TRUE(openAndFindSynth(*app));
    outside.synth.options.noReply = true;
    MidiSetupWindows& setup = app->midiWindows().setup;
    setup.showSetup(); // asks the synthesizer again, which does not answer
    MIDI_IO* window = setup.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(sim::processUntil([&] { return window->StatC->text() == QStringLiteral("Not Connected"); }));
    EXPECT_TRUE(window->TimerConn.isActive());

    window->Welcl->click();
    ASSERT_FALSE(window->isVisible());
    EXPECT_FALSE(window->TimerConn.isActive()) << "hidden by OK";
    setup.SetOffLine(); // still off-line while hidden
    EXPECT_FALSE(window->TimerConn.isActive()) << "hidden, told it is off-line";

    setup.showSetup();
    EXPECT_TRUE(window->TimerConn.isActive()) << "shown again, still off-line";
    window->close();
}

} // namespace
} // namespace vx
