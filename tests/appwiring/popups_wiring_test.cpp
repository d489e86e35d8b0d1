// Every pop-up menu the running program shows goes through the pop-up menus
// it was given: each row is a press the user makes on a control that pops a
// menu, in the whole program over the simulated synthesizer, and the given
// menus must record it. A menu the program shows on its own (a QMenu of its
// own making) would wait for a choice; such a menu is closed at once and
// counted, so that the row fails instead of hanging.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>

#include "support/WindowRig.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/MChannelClass.h"
#include "controls/ProgramDisplay.h"
#include "controls/RenameDialog.h"
#include "editor/EditACon.h"
#include "editor/Group_Class.h"
#include "library/WriteProgram.h"
#include "lists/ListBox_Prog_Class.h"
#include "midi/Engine.h"
#include "midisetup/MIDI_IO.h"
#include "midisetup/MidiWindows.h"
#include "params/ParamTable.h"
#include "support/UserHands.h"

namespace vx {
namespace {

using hands::press;
using hands::release;
using hands::click;

using wiringtest::Outside;

// Closes every pop-up the program shows by itself while it is alive, and
// counts them.
struct OwnMenuCloser {
    OwnMenuCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++looks;
            if (QWidget* popup = QApplication::activePopupWidget()) {
                ++closed;
                popup->close();
            }
        });
        timer.start();
    }
    QTimer timer;
    int closed = 0;
    int looks = 0;
};

// A display control (whose press opens its value list) shown on an editor
// panel; not an oscillator type, whose press opens the type chooser instead.
std::pair<Group_Class*, QPoint> valueListControl(VortaluxApp& app)
{
    for (std::int64_t g = 1; g <= EditACon::kGroups; ++g) {
        Group_Class* panel = app.editor()->EdP().ParGroupA(g);
        if (!panel)
            continue;
        for (const QvzVirCont& c : app.state().VX.ParV) {
            const bool display = c.CntType == QvzVirCont::kLabelBox || c.CntType == QvzVirCont::kTinyDisplay
                                 || c.CntType == QvzVirCont::kSmallDisplay || c.CntType == QvzVirCont::kMediumDisplay;
            const bool oscType = std::find(kOscTypeParams.begin(), kOscTypeParams.end(), c.xIndex) != kOscTypeParams.end();
            if (c.Group == panel->GroupType && c.Visible && display && !oscType)
                return {panel, QPoint(static_cast<int>(c.Left) + 2, static_cast<int>(c.Top) + 2)};
        }
    }
    return {nullptr, {}};
}

struct Reach {
    const char* what;
    // The user's press (and release); false when the control was not found.
    std::function<bool(VortaluxApp&)> act;
    std::string caption; // the start of an entry the menu offers
};

TEST(ProgramPopUps, EveryMenuTheUserOpensGoesThroughTheGivenPopUpMenus)
{
    Outside outside;
    auto app = outside.makeApp();
    ASSERT_TRUE(wiringtest::openAndFindSynth(*app));
    ASSERT_NE(app->editor(), nullptr);
    app->editor()->Intro_Panel().HideMe();
    ASSERT_TRUE(wiringtest::settle(outside, *app));

    const Reach reaches[] = {
        {"the group menu in a panel's corner",
         [](VortaluxApp& a) {
             Group_Class* oscillator = a.editor()->EdP().ParGroupA(7);
             if (!oscillator)
                 return false;
             press(*oscillator, QPoint(10, 10));
             return true;
         },
         "Sync Timbre A-B Parameters"},
        {"the value list of a display control",
         [](VortaluxApp& a) {
             const auto [panel, at] = valueListControl(a);
             if (!panel)
                 return false;
             click(*panel, at);
             return true;
         },
         ""},
        {"the bank list's menu",
         [](VortaluxApp& a) {
             ListBox_Prog_Class& list = *a.editor()->bankPane().PgGrid;
             const QRect row = list.visualRect(list.model()->index(3, 0));
             press(*list.viewport(), row.center(), Qt::RightButton);
             return true;
         },
         "Rename: 004"},
        {"the rename dialog's category",
         [](VortaluxApp& a) {
             click(a.editor()->OLED(), QPoint(20, 10));
             renwin* dialog = sim::WindowRig::openWindow<renwin>();
             if (!dialog)
                 return false;
             press(*dialog->Categ1, QPoint(3, 3));
             dialog->close();
             return true;
         },
         "SYNTH"},
        {"the MIDI setup's channel chooser",
         [](VortaluxApp& a) {
             MIDI_IO& setup = a.midiWindows().setup.MIDI_IO();
             press(*setup.MChannel, QPoint(5, 5));
             setup.close();
             return true;
         },
         "Channel 16"},
        {"the Write Program dialog's category",
         [](VortaluxApp& a) {
             a.context().engine().requests().req_DUMP_toWRITE();
             auto* write = dynamic_cast<WriteProgramWindows*>(a.context().views().writeProgram);
             if (!write || !sim::processUntil([&] { return write->window() != nullptr; }))
                 return false;
             press(*write->window()->WriteProg->Categ, QPoint(3, 3));
             write->window()->close();
             return true;
         },
         "SYNTH"},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.what);
        OwnMenuCloser own;
        const int before = outside.popups.calls;
        ASSERT_TRUE(r.act(*app)) << "the control was not found";
        // The closer has looked for a menu of the program's own at least once since.
        const int looked = own.looks;
        ASSERT_TRUE(sim::processUntil([&] { return own.looks > looked; }));
        EXPECT_EQ(own.closed, 0) << "a menu of the program's own making";
        EXPECT_EQ(outside.popups.calls, before + 1);
        if (outside.popups.calls != before + 1)
            continue;
        if (!r.caption.empty()) {
            const auto& entries = outside.popups.lastEntries;
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                    [&](const MenuEntry& e) { return e.caption.starts_with(r.caption); }));
        } else {
            EXPECT_FALSE(outside.popups.lastEntries.empty());
        }
    }
}

} // namespace
} // namespace vx
