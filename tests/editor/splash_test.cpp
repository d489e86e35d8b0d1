// The splash and about panel over the editor window, and its credits.

#include <gtest/gtest.h>

#include <QPushButton>

#include "editor/IntroCon.h"
#include "editor/EditorRig.h"

namespace vx {
namespace {

using editortest::EditorRig;

TEST(Splash, ClosesItselfAfterSixTicksAndThenAsksForTheProgram)
{
    EditorRig e;
    IntroCon& intro = e.editor->Intro_Panel();
    EXPECT_TRUE(e.editor->ON_Intro); // from construction on
    e.editor->ShowSplash();
    EXPECT_TRUE(intro.isVisible());
    EXPECT_EQ(intro.geometry(), e.editor->content()->rect());
    EXPECT_FALSE(intro.QvzButOK->isVisible());
    EXPECT_TRUE(intro.TimerStart.isActive());
    EXPECT_EQ(intro.TimerCredit.interval(), IntroCon::kCreditSplashMs);
    // About and activation do nothing while the splash shows.
    e.editor->ShowAbout();
    EXPECT_FALSE(e.editor->ON_About);
    e.editor->Event_Activate();
    EXPECT_FALSE(e.editor->EdBufRequest.isActive());

    for (int tick = 0; tick < 5; ++tick)
        intro.TimerStart_Action();
    EXPECT_FALSE(intro.TimerClose.isActive());
    intro.TimerStart_Action();
    EXPECT_TRUE(intro.TimerClose.isActive());
    EXPECT_FALSE(intro.TimerCredit.isActive());
    intro.TimerClose_Action();
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(e.editor->ON_Intro);
    EXPECT_TRUE(e.editor->EdBufRequest.isActive());

    const int asked = e.rig.synth.counters.currentRequests;
    ASSERT_TRUE(sim::processUntil([&] { return e.rig.synth.counters.currentRequests == asked + 1; }));
    // Activations now ask again.
    e.editor->Event_Activate();
    EXPECT_TRUE(e.editor->EdBufRequest.isActive());
}

TEST(Splash, TheAboutBoxStaysUntilOkAndAResizeClosesThePanel)
{
    EditorRig e;
    IntroCon& intro = e.editor->Intro_Panel();
    intro.HideMe();
    e.editor->EdBufRequest.stop();
    e.editor->ShowAbout();
    EXPECT_TRUE(e.editor->ON_About);
    EXPECT_TRUE(intro.QvzButOK->isVisible());
    EXPECT_EQ(intro.QvzButOK->pos(), QPoint(int(intro.Picleft + 610), int(intro.Pictop + 316)));
    EXPECT_EQ(intro.TimerCredit.interval(), IntroCon::kCreditAboutMs);
    e.editor->Event_Activate();
    EXPECT_FALSE(e.editor->EdBufRequest.isActive());
    intro.QvzButOK->click();
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(e.editor->ON_About);

    e.editor->ShowAbout();
    e.editor->content()->resize(1100, 700);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(e.editor->ON_About);
}

// The credits wake the program only while the panel shows them.
TEST(Splash, TheCreditsTimerRunsOnlyWhileThePanelShows)
{
    EditorRig e;
    IntroCon& intro = e.editor->Intro_Panel();
    EXPECT_FALSE(intro.TimerCredit.isActive()) << "never shown yet";

    e.editor->ShowSplash();
    EXPECT_TRUE(intro.TimerCredit.isActive());
    for (int tick = 0; tick < IntroCon::kTicksToClose; ++tick)
        intro.TimerStart_Action();
    intro.TimerClose_Action();
    EXPECT_FALSE(intro.TimerCredit.isActive()) << "after the splash";

    e.editor->ShowAbout();
    EXPECT_TRUE(intro.TimerCredit.isActive());
    intro.QvzButOK->click();
    EXPECT_FALSE(intro.TimerCredit.isActive()) << "after OK";

    // Hidden with its window (minimised, closed), the about box stops
    // scrolling, and goes on when the window shows again.
    e.editor->ShowAbout();
    e.editor->hide();
    EXPECT_FALSE(intro.TimerCredit.isActive()) << "window hidden";
    e.editor->show();
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(intro.TimerCredit.isActive()) << "window shown again";
    // Closing the editor asks the quit question first; hidden is what a
    // closed window is to the timer.
    e.editor->hide();
    EXPECT_FALSE(intro.TimerCredit.isActive()) << "window hidden again";
    intro.HideMe();
    e.editor->show();
    EXPECT_FALSE(intro.TimerCredit.isActive()) << "the about box was closed meanwhile";
}

TEST(Splash, TheCreditsMoveThreePixelsAStep)
{
    EditorRig e;
    IntroCon& intro = e.editor->Intro_Panel();
    e.editor->ShowSplash();
    EXPECT_EQ(intro.Credlab->CR, 0);
    EXPECT_EQ(intro.Credlab->NSS.size(), 13);
    EXPECT_EQ(intro.Credlab->NSS[0], QStringLiteral("Special thanks to:"));
    intro.Credlab->FireImg();
    intro.Credlab->FireImg();
    EXPECT_EQ(intro.Credlab->CR, 6);
    // A window smaller than the picture puts it at a negative place.
    e.editor->ShowSplash();
    intro.ShowIntro(755, 300);
    EXPECT_EQ(intro.Picleft, -2);
}

} // namespace
} // namespace vx
