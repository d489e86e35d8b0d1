// The preferences window: it shows the stored entries, stores each choice at
// once (so the controls follow it before anything is written), and writes
// the preferences file whenever it closes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "state/AppState.h"
#include "controls/PrefWin.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

struct PrefsTest : ::testing::Test {
    void SetUp() override
    {
        sim::ensureApp();
        state.prefs.Pref_Control[0] = 1;
        state.VX.Construct_Parameters();
    }
    AppState state;
    int writes = 0;
    std::unique_ptr<PrefWin> makeWindow()
    {
        return std::make_unique<PrefWin>(std::span(state.prefs.Pref_Control), [this] { ++writes; });
    }
};

TEST_F(PrefsTest, AFirstRunShowsScrollDownAndCircularMotion)
{
    auto win = makeWindow();
    EXPECT_EQ(win->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(win->size(), QSize(492, 311));
    EXPECT_EQ(win->ECcom[0]->currentText(), QStringLiteral("Scroll Down to Increase values"));
    EXPECT_EQ(win->ECcom[1]->currentText(), QStringLiteral("Circular motion"));
    EXPECT_EQ(win->ECcom[2]->currentText(), QStringLiteral("Use MIDI song START/STOP commands"));
}

TEST_F(PrefsTest, ChoicesAreStoredAtOnceAndTheWheelFollowsThem)
{
    auto win = makeWindow();
    QvzVirCont& knob = state.VX.ParV[24]; // BEND RANGE
    knob.Visible = true;
    knob.xValue = 0;

    win->ECcom[0]->setCurrentIndex(1);
    EXPECT_EQ(state.prefs.Pref_Control[0], -1);
    knob.MouseWheel(1); // scrolling down now lowers the value
    EXPECT_EQ(knob.chValue, -1);

    win->ECcom[0]->setCurrentIndex(0);
    EXPECT_EQ(state.prefs.Pref_Control[0], 1);
    win->ECcom[1]->setCurrentIndex(2);
    EXPECT_EQ(state.prefs.Pref_Control[1], 2);
    win->ECcom[2]->setCurrentIndex(1);
    EXPECT_EQ(state.prefs.Pref_Control[2], 1);
    EXPECT_EQ(writes, 0); // nothing is written while the window stays open
}

TEST_F(PrefsTest, StoredValuesAreShownAsTheyAreAndTypedTextStoresNothing)
{
    state.prefs.Pref_Control[0] = 0; // from a hand-edited file
    state.prefs.Pref_Control[1] = 1;
    auto win = makeWindow();
    EXPECT_EQ(win->ECcom[0]->currentIndex(), 1);
    EXPECT_EQ(state.prefs.Pref_Control[0], 0); // showing does not store
    EXPECT_EQ(win->ECcom[1]->currentText(), QStringLiteral("Linear - vertical motion"));
    win->ECcom[1]->setEditText(QStringLiteral("something else"));
    EXPECT_EQ(state.prefs.Pref_Control[1], 1);
}

TEST_F(PrefsTest, ClosingWritesTheFileByOkOrByTheCloseBox)
{
    auto win = makeWindow();
    win->show();
    win->PushButton1->click();
    EXPECT_EQ(writes, 1);
    win->show();
    win->close();
    EXPECT_EQ(writes, 2);
}

} // namespace
} // namespace vx
