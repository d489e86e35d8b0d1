// The value pop-up in the program and the oscillator-type chooser: the menu
// lists the parameter's values with their texts and answers the chosen
// value, dismissing it changes nothing; the chooser sends each selection at
// once, jumps to the families of the selected model, and "OFF" sends 0. A
// menu of plain texts answers the chosen text's position.

#include <gtest/gtest.h>

#include <deque>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "state/AppState.h"
#include "menus/OSC_Type_Select.h"
#include "app/QtDialogs.h"
#include "params/ValueMenu.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

struct PopupsTest : ::testing::Test {
    void SetUp() override
    {
        sim::ensureApp();
        state.VX.Construct_Parameters();
    }
    AppState state;
};

// The value pop-up of program parameter index, as the parameter sender asks it.
std::int64_t menuOf(AppState& state, std::int64_t index, PopupMenus& popups, OscTypeChooser& chooser)
{
    const QvzVirCont& control = state.VX.ParV[static_cast<std::size_t>(index)];
    return Ult5Module::Menu_Parameter(index, 0, 0, {control.Min, control.Max, control.Param}, state.synth.VX_ARC,
                                      popups, chooser);
}

// Answers the menu with the action titled `choose`, or dismisses it; keeps the titles shown.
struct MenuClerk {
    QString choose;
    QStringList shown;
    QtPopupMenus::Exec exec()
    {
        return [this](QMenu& menu, const QPoint&) -> QAction* {
            QAction* pick = nullptr;
            for (QAction* action : menu.actions()) {
                shown << action->text();
                if (!pick && action->text() == choose)
                    pick = action;
                EXPECT_FALSE(action->isChecked());
            }
            return pick;
        };
    }
};

TEST_F(PopupsTest, TheValueMenuListsTheTextsAndAnswersTheValueNotTheTitle)
{
    fakes::FakeOscTypeChooser chooser;
    struct Case {
        int index;
        const char* choose;
        std::int64_t answer;
        int items;
    } cases[] = {
        {24, "-3", -3, 25},   // BEND RANGE -12..12
        {14, "1", 0, 17},     // TIMBRE B CHANNEL: "1".."16", "Glb"
        {14, "Glb", 16, 17},
        {46, "", kMenuNoChoice, 18}, // dismissed: nothing chosen
    };
    for (const Case& c : cases) {
        MenuClerk clerk{QString::fromLatin1(c.choose), {}};
        QtPopupMenus popups(clerk.exec());
        EXPECT_EQ(menuOf(state, c.index, popups, chooser), c.answer) << c.index << " " << c.choose;
        EXPECT_EQ(clerk.shown.size(), c.items) << c.index;
    }
    EXPECT_TRUE(chooser.shownFor.empty());
}

TEST_F(PopupsTest, AnOscillatorTypeOpensTheChooserInsteadOfAMenu)
{
    fakes::FakeOscTypeChooser chooser;
    MenuClerk clerk;
    QtPopupMenus popups(clerk.exec());
    EXPECT_EQ(menuOf(state, 28, popups, chooser), kMenuChooserShown);
    EXPECT_EQ(chooser.shownFor, std::vector<std::int64_t>{28});
    EXPECT_TRUE(clerk.shown.isEmpty());
}

TEST_F(PopupsTest, CommandPopUpsKeepSeparatorsAndCheckMarksAndAnswerTheTag)
{
    QStringList seen;
    QtPopupMenus popups([&](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            seen << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isChecked() ? "*" : ""));
        return menu.actions().last();
    });
    const std::vector<MenuEntry> entries{{"Copy", 1, false}, {"", 0, true}, {"Sync", 7, false, true}};
    EXPECT_EQ(popups.popUp(entries, MenuPlace::screen(10, 20)), 7);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Copy"), QStringLiteral("-"), QStringLiteral("Sync*")}));
}

// What a menu names may change while it is open (a program arrives under
// its row): the open menu takes the new texts at their positions and
// answers as before; with no menu open nothing happens.
TEST_F(PopupsTest, AnOpenMenuTakesNewTextsAndAnswersTheirPositions)
{
    QStringList seen;
    PopupMenus* open = nullptr;
    QtPopupMenus popups([&](QMenu& menu, const QPoint&) -> QAction* {
        updatePopUpTexts(open, {"Copy: 103  NEW", "-", "", "Rename: 103  NEW"});
        for (QAction* action : menu.actions())
            seen << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return menu.actions().last();
    });
    open = &popups;
    EXPECT_EQ(popUpTexts(&popups, {"Copy: 103  OLD", "-", "", "Rename: 103  OLD"}, MenuPlace::screen(1, 2)), 3);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Copy: 103  NEW"), QStringLiteral("-"),
                                 QStringLiteral("Rename: 103  NEW")}));
    updatePopUpTexts(&popups, {"Copy: 103  LATER"});
    updatePopUpTexts(nullptr, {"Copy: 103  LATER"});
}

TEST(PopUpTexts, AnswersThePositionOfTheChosenTextOrMinusOne)
{
    const std::vector<std::string> texts{"Copy", "-", "", "Paste"};
    struct Case {
        const char* why;
        std::deque<std::int64_t> answers; // tags the menu answers; none: dismissed
        std::int64_t chosen;
    } cases[] = {
        {"the first text", {0}, 0},
        {"a text after a separator and a skipped one", {3}, 3},
        {"dismissed", {}, -1},
        {"the separator's position", {1}, -1},
        {"the skipped text's position", {2}, -1},
        {"past the end", {4}, -1},
        {"a negative tag", {-1}, -1},
    };
    for (const Case& c : cases) {
        fakes::FakePopupMenus popups;
        popups.answers = c.answers;
        EXPECT_EQ(popUpTexts(&popups, texts, MenuPlace::screen(3, 4), {false, false, false, true}), c.chosen) << c.why;
        ASSERT_EQ(popups.calls, 1) << c.why;
        EXPECT_EQ(popups.lastEntries, (std::vector<MenuEntry>{{"Copy", 0}, {"", 0, true}, {"Paste", 3, false, true}}))
            << c.why;
        EXPECT_FALSE(popups.lastPlace.atMouse);
        EXPECT_EQ(popups.lastPlace.x, 3);
        EXPECT_EQ(popups.lastPlace.y, 4);
    }
    // No pop-up menus given: nothing is shown, nothing chosen.
    EXPECT_EQ(popUpTexts(nullptr, texts, MenuPlace::mouse()), -1);
}

struct Sent {
    std::vector<std::pair<std::int64_t, std::int64_t>> values;
    OSC_Type_Select::Send send()
    {
        return [this](std::int64_t index, std::int64_t value) { values.emplace_back(index, value); };
    }
};

TEST_F(PopupsTest, TheChooserListsTheModelsTypesAndSendsEverySelectionAtOnce)
{
    for (const bool arc : {false, true}) {
        Sent sent;
        OSC_Type_Select chooser(arc, sent.send());
        chooser.prepare(118);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select Oscillator Type: Timbre B OSC 3"));
        ASSERT_EQ(chooser.KM_SELECT->topLevelItemCount(), arc ? 139 : 128);
        EXPECT_EQ(chooser.KM_SELECT->topLevelItem(0)->text(1), QStringLiteral("OFF"));
        EXPECT_EQ(chooser.KM_SELECT->topLevelItem(5)->text(0), QStringLiteral("005"));
        EXPECT_TRUE(chooser.KM_SELECT->selectedItems().isEmpty());

        chooser.KM_SELECT->setCurrentItem(chooser.KM_SELECT->topLevelItem(5));
        chooser.But_SEL[2]->click(); // PCM
        chooser.But_SEL[3]->click(); // MIC
        chooser.But_SEL[0]->click(); // ANALOG
        chooser.But_SEL[1]->click(); // TZGS
        using P = std::pair<std::int64_t, std::int64_t>;
        EXPECT_EQ(sent.values, (std::vector<P>{{118, 5}, {118, arc ? 73 : 93}, {118, arc ? 138 : 127}, {118, 1},
                                               {118, 33}}));
        EXPECT_EQ(chooser.KM_SELECT->topLevelItem(arc ? 138 : 127)->text(1), QStringLiteral("Mic In"));
    }
}

TEST_F(PopupsTest, OffSendsZeroAndClosesOkClosesWithoutSending)
{
    Sent sent;
    {
        OSC_Type_Select chooser(false, sent.send());
        chooser.prepare(33);
        chooser.show();
        chooser.oks->click();
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_TRUE(sent.values.empty());
        EXPECT_TRUE(chooser.oks->isDefault());
    }
    OSC_Type_Select chooser(false, sent.send());
    chooser.prepare(33);
    chooser.show();
    chooser.scloff->click();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(sent.values, (std::vector<std::pair<std::int64_t, std::int64_t>>{{33, 0}}));
}

TEST_F(PopupsTest, ExtendingTheSelectionSendsItsFirstRowAndAnEmptySelectionNothing)
{
    Sent sent;
    OSC_Type_Select chooser(false, sent.send());
    chooser.prepare(28);
    auto* list = chooser.KM_SELECT;
    list->topLevelItem(9)->setSelected(true);
    list->topLevelItem(4)->setSelected(true);
    list->clearSelection();
    using P = std::pair<std::int64_t, std::int64_t>;
    EXPECT_EQ(sent.values, (std::vector<P>{{28, 9}, {28, 4}}));
}

} // namespace
} // namespace vx
