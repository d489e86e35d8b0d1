// The patch maker's row chooser and lock toggle as the user meets them in
// the window: the program menu of three submenus, a dismissed menu, the
// lock's two states; and the Qt pop-up menu answering from a submenu.

#include "PatchMakerRig.h"

#include <QAction>
#include <QMenu>

#include "app/QtDialogs.h"
#include "controls/Single_Class.h"

namespace vx {
namespace {

TEST_F(PatchMakerTest, TheRowMenuListsTheBankInThreeSubmenus)
{
    PatchMaker& w = open();
    auto& popups = rig.outside.popups;
    popups.chooseCaption = "7  " + latin1ToUtf8(rig.state().bank.EVL_PROG[6].Name());
    press(*w.GroupPrgA[3]);
    popups.chooseCaption.clear();
    EXPECT_EQ(w.GroupPrgA[3]->gProg, 6);
    EXPECT_TRUE(w.TimerSend.isActive());
    const std::vector<MenuEntry>& menu = popups.lastEntries;
    ASSERT_EQ(menu.size(), 3u);
    const char* captions[] = {"Programs 001 - 100", "Programs 101 - 200", "Programs 201 - 300"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(menu[k].caption, captions[k]);
        ASSERT_EQ(menu[k].submenu.size(), 100u);
        for (std::size_t i = 0; i < 100; ++i)
            EXPECT_EQ(menu[k].submenu[i].tag, static_cast<std::int64_t>(100 * k + i));
    }
    EXPECT_EQ(menu[2].submenu[99].caption, "300  " + latin1ToUtf8(rig.state().bank.EVL_PROG[299].Name()));

    // The names are read from the bank at each press and paint.
    rig.state().bank.EVL_PROG[6].SetName("RENAMED");
    popups.answer = kMenuNoChoice;
    letTheSendGo();
    const int dumps = editDumps();
    press(*w.GroupPrgA[3]);
    EXPECT_EQ(popups.lastEntries[0].submenu[6].caption, "7  RENAMED     ");
    EXPECT_EQ(w.GroupPrgA[3]->programName(), "RENAMED     ");
    // Dismissed: nothing chosen, nothing sent.
    EXPECT_EQ(w.GroupPrgA[3]->gProg, 6);
    EXPECT_FALSE(w.TimerSend.isActive());
    letTheSendGo();
    EXPECT_EQ(editDumps(), dumps);
}

TEST_F(PatchMakerTest, ALockFlipsAtEachPressAndShowsItsHalfOfThePicture)
{
    PatchMaker& w = open();
    PM_lock_Class& lock = *w.BPMX_L;
    EXPECT_EQ(lock.size(), QSize(PM_lock_Class::kSize, PM_lock_Class::kSize));
    EXPECT_EQ(lock.parentWidget(), static_cast<QWidget*>(w.BPMX)) << "lies over its slider";
    EXPECT_EQ(lock.toolTip(), QStringLiteral("Lock Tempo"));
    const QImage open = lock.grab().toImage();
    press(lock);
    EXPECT_TRUE(lock.ON());
    const QImage closed = lock.grab().toImage();
    EXPECT_NE(open, closed);
    press(lock);
    EXPECT_FALSE(lock.ON());
    EXPECT_EQ(lock.grab().toImage(), open);
    EXPECT_EQ(editDumps(), 0);
    EXPECT_EQ(paramChanges(), 0);
}

TEST(PatchMakerMenus, AnItemOfASubmenuAnswersItsTag)
{
    sim::ensureApp();
    QStringList seen;
    QtPopupMenus popups([&](QMenu& menu, const QPoint&) -> QAction* {
        QAction* pick = nullptr;
        for (QAction* action : menu.actions()) {
            seen << action->text();
            if (QMenu* sub = action->menu()) {
                for (QAction* item : sub->actions()) {
                    seen << "  " + item->text();
                    if (item->text() == QStringLiteral("102  B&&C"))
                        pick = item;
                }
            }
        }
        return pick;
    });
    MenuEntry first{"Programs 001 - 100", kMenuNoChoice, false};
    first.submenu = {{"1  A", 0, false}};
    MenuEntry second{"Programs 101 - 200", kMenuNoChoice, false};
    second.submenu = {{"101  X", 100, false}, {"102  B&C", 101, false}};
    EXPECT_EQ(popups.popUp({first, second}, MenuPlace::mouse()), 101);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Programs 001 - 100"), QStringLiteral("  1  A"),
                                 QStringLiteral("Programs 101 - 200"), QStringLiteral("  101  X"),
                                 QStringLiteral("  102  B&&C")}));
}

} // namespace
} // namespace vx
