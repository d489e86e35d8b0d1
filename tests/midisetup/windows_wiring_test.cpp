// The MIDI windows as the program keeps them: the setup window reached by
// the menu and by a click on the editor's on-line indicator, the diagnostic
// windows made on first use and ended by closing, the log fed by the engine
// only while it is open, and the application's commands reached by their
// shortcuts from the windows that have no menu bar of their own.

#include <gtest/gtest.h>

#include "controls/PrefWin.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "globals/GlbW.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"
#include "midisetup/MidiWindows.h"
#include "support/WindowRig.h"
#include "support/UserHands.h"
#include "params/ParamTable.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace vx {
namespace {

using hands::click;

MidiWindows& midiWindows(sim::WindowRig& rig)
{
    return rig.app->midiWindows();
}

TEST(MidiWindows, TheMenuCommandOpensTheSetupWindow)
{
    sim::WindowRig rig;
    ASSERT_TRUE(rig.online);
    EXPECT_EQ(midiWindows(rig).setup.window(), nullptr);
    rig.editor().ON_Intro = false;
    EXPECT_TRUE(rig.choose("meuMIDISet"));
    ASSERT_NE(midiWindows(rig).setup.window(), nullptr);
    EXPECT_TRUE(midiWindows(rig).setup.window()->isVisible());
    EXPECT_EQ(rig.state().windows.Win_MIDI_IO, 1);
    EXPECT_EQ(midiWindows(rig).setup.window()->StatC->text(), QStringLiteral("Vortalux ON-LINE"));
}

TEST(MidiWindows, AClickOnTheOnLineIndicatorOpensTheSetupWindow)
{
    sim::WindowRig rig;
    ASSERT_TRUE(rig.online);
    OnLineClass& indicator = rig.editor().STAT_OnLine();
    ASSERT_TRUE(indicator.isVisible());
    EXPECT_EQ(sim::WindowRig::openWindow<MIDI_IO>(), nullptr);
    click(indicator, QPoint(10, 5));
    rig.settle();
    MIDI_IO* setup = sim::WindowRig::openWindow<MIDI_IO>();
    ASSERT_NE(setup, nullptr) << "the click opened MIDI setup";
    EXPECT_EQ(setup, midiWindows(rig).setup.window());
    EXPECT_EQ(rig.state().windows.Win_MIDI_IO, 1);
}

// PHANTOM and LIBRARIAN reach their windows through the registry's opener
// for each, whatever family holds it.
TEST(MidiWindows, TheSideButtonsOpenTheirWindowsThroughTheRegistry)
{
    sim::WindowRig rig;
    rig.editor().ON_Intro = false;
    std::vector<FeatureWindow> shown;
    for (const FeatureWindow w : {FeatureWindow::PhantomBanks, FeatureWindow::BankManager})
        rig.registry().setOpener(w, [&shown, w] {
            shown.push_back(w);
            return true;
        });
    click(*rig.editor().QvzButPH(), QPoint(10, 7));
    click(*rig.editor().QvzButBM(), QPoint(10, 7));
    EXPECT_EQ(shown, (std::vector<FeatureWindow>{FeatureWindow::PhantomBanks, FeatureWindow::BankManager}));
}

TEST(MidiWindows, TheLogTakesTrafficOnlyWhileItIsOpen)
{
    sim::WindowRig rig;
    EngineViews& views = rig.views();
    DebugWindows& debug = midiWindows(rig).debug;
    EXPECT_EQ(views.messageLog, nullptr);
    ASSERT_TRUE(rig.registry().showWindow(FeatureWindow::SysexLog));
    ASSERT_NE(debug.logWindow(), nullptr);
    EXPECT_EQ(views.messageLog, debug.logWindow());
    rig.engine().SysexFilter(std::vector<std::uint8_t>{0xC0, 0x05});
    EXPECT_EQ(debug.logWindow()->DebStr(), "REC (2) C0 5 \n");

    debug.logWindow()->close();
    EXPECT_EQ(views.messageLog, nullptr);
    EXPECT_EQ(debug.logWindow(), nullptr);
    sim::drainEvents();
    // A new window starts with an empty log.
    ASSERT_TRUE(rig.registry().showWindow(FeatureWindow::SysexLog));
    ASSERT_NE(debug.logWindow(), nullptr);
    EXPECT_TRUE(debug.logWindow()->DebStr().empty());
    EXPECT_EQ(debug.logWindow()->windowTitle(), QStringLiteral("Debug"));
}

TEST(MidiWindows, TheTableShowsTheEditProgramAndClosingStopsSensing)
{
    sim::WindowRig rig;
    DebugWindows& debug = midiWindows(rig).debug;
    rig.state().editor.EVL_EDIT.Data = Block(316, 7);
    ASSERT_TRUE(rig.registry().showWindow(FeatureWindow::ParameterTable));
    DebugSeq* table = debug.tableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->DB->item(300, 1)->text(), QStringLiteral("7"));
    table->BevelButton2_Action();
    ASSERT_TRUE(table->Timer1.isActive());
    table->close();
    EXPECT_FALSE(table->Timer1.isActive());
    EXPECT_EQ(debug.tableWindow(), nullptr);
    sim::drainEvents();
    ASSERT_TRUE(rig.registry().showWindow(FeatureWindow::ParameterTable));
    EXPECT_EQ(debug.tableWindow()->BevelButton2->text(), QStringLiteral("Sense"));
}

// The table's captions too wide for their column end in "..." and show
// whole in their tooltip; those shown whole offer none.
TEST(MidiWindows, TheTableShowsItsShortenedCaptionsWholeInTheirTooltips)
{
    sim::WindowRig rig;
    ASSERT_TRUE(rig.registry().showWindow(FeatureWindow::ParameterTable));
    DebugSeq* table = midiWindows(rig).debug.tableWindow();
    ASSERT_NE(table, nullptr);
    QTableWidget& list = *table->ListDS;
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    int cut = 0;
    for (int row = 0; row < kProgramParamCount; ++row) {
        const QString caption = list.item(row, 1)->text();
        list.scrollToItem(list.item(row, 1));
        const QRect cell = list.visualRect(list.model()->index(row, 1));
        const QPoint at = cell.center();
        QHelpEvent hover(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &hover);
        const QString tip = hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        // What the cell shows.
        const QString shown = list.fontMetrics().elidedText(caption, Qt::ElideRight, cell.width() - 2 * margin);
        if (shown == caption) {
            EXPECT_EQ(tip.toStdString(), "") << row << " " << caption.toStdString();
        } else {
            EXPECT_EQ(tip.toStdString(), caption.toStdString()) << row;
            ++cut;
        }
    }
    EXPECT_GT(cut, 0) << "the table has captions wider than their column";
}

// The windows without a bar of their own pass the application's commands on
// by their shortcuts: Preferences (Ctrl+') opens the preferences, Quit
// (Ctrl+Q) asks the quit question.
TEST(MidiWindows, TheApplicationCommandsAreReachedByShortcutFromWindowsWithoutABar)
{
    struct Window {
        const char* name;
        FeatureWindow feature;
    };
    for (const Window& w : {Window{"MIDI Setup", FeatureWindow::MidiSetup},
                            Window{"Global Settings", FeatureWindow::GlobalParameters}}) {
        sim::WindowRig rig;
        rig.editor().ON_Intro = false;
        ASSERT_TRUE(rig.registry().showWindow(w.feature)) << w.name;
        rig.settle();
        QWidget* window = w.feature == FeatureWindow::MidiSetup
                              ? static_cast<QWidget*>(sim::WindowRig::openWindow<MIDI_IO>())
                              : static_cast<QWidget*>(sim::WindowRig::openWindow<GlbW>());
        ASSERT_NE(window, nullptr) << w.name;
        ASSERT_EQ(window->windowTitle(), QString::fromLatin1(w.name));
        EXPECT_EQ(sim::WindowRig::openWindow<PrefWin>(), nullptr) << w.name;
        hands::shortcut(*window, Qt::Key_Apostrophe, Qt::ControlModifier);
        rig.settle();
        EXPECT_NE(sim::WindowRig::openWindow<PrefWin>(), nullptr) << w.name << ": Preferences by its shortcut";

        const std::size_t asked = rig.outside.messages.yesNoAsked.size();
        rig.outside.messages.yesNoAnswers = {false};
        hands::shortcut(*window, Qt::Key_Q, Qt::ControlModifier);
        rig.settle();
        EXPECT_EQ(rig.outside.messages.yesNoAsked.size(), asked + 1) << w.name << ": Quit by its shortcut";
        EXPECT_FALSE(rig.state().session.QUITED) << w.name;
    }
}

} // namespace
} // namespace vx
