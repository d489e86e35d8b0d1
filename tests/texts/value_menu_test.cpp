#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "globals/GlbValueTexts.h"
#include "globals/GlobalParams.h"
#include "params/ControlLayout.h"
#include "params/ParamTable.h"
#include "params/ControlServices.h"
#include "params/ValueMenu.h"
#include "support/FakeDialogs.h"

namespace vx {
namespace {

ValueMenuParam paramOf(int index)
{
    const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(index)];
    return {d.Min, d.Max, kControlLayout[static_cast<std::size_t>(index)].Param};
}

std::vector<std::string> titles(const std::vector<ValueMenuItem>& items)
{
    std::vector<std::string> t;
    for (const ValueMenuItem& item : items)
        t.push_back(item.caption);
    return t;
}

struct MenuFixture : ::testing::Test {
    fakes::FakePopupMenus presenter;
    fakes::FakeOscTypeChooser chooser;

    std::int64_t menu(int index, bool arc = false)
    {
        return Ult5Module::Menu_Parameter(index, 0, 0, paramOf(index), arc, presenter, chooser);
    }
};

TEST_F(MenuFixture, BendRangeListsMinusTwelveToTwelve)
{
    presenter.chooseCaption = "-3";
    EXPECT_EQ(menu(24), -3);
    ASSERT_EQ(presenter.lastEntries.size(), 25u);
    for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(presenter.lastEntries[i].tag, static_cast<std::int64_t>(i) - 12);
        EXPECT_EQ(presenter.lastEntries[i].caption, std::to_string(static_cast<int>(i) - 12));
    }
}

TEST_F(MenuFixture, TimbreBChannelReturnsTheValueNotTheTitle)
{
    presenter.chooseCaption = "1";
    EXPECT_EQ(menu(14), 0);
    ASSERT_EQ(presenter.lastEntries.size(), 17u);
    EXPECT_EQ(presenter.lastEntries.back().caption, "Glb");
    presenter.chooseCaption = "Glb";
    EXPECT_EQ(menu(14), 16);
}

TEST_F(MenuFixture, NamedListsOfSyncNoteDestinationAndFilter)
{
    menu(72);
    const std::vector<std::string> notes = {"8/1", "4/1", "2/1", "1/1", "3/4", "1/2", "3/8", "1/3", "1/4",
                                            "3/16", "1/6", "1/8", "1/12", "1/16", "1/24", "1/32", "1/64"};
    EXPECT_EQ(titles(presenter.lastEntries), notes);

    menu(79);
    ASSERT_EQ(presenter.lastEntries.size(), 42u);
    EXPECT_EQ(presenter.lastEntries.front().caption, "0ff");
    EXPECT_EQ(presenter.lastEntries.back().caption, "Rev/Delay Time");

    menu(46);
    ASSERT_EQ(presenter.lastEntries.size(), 18u);
    EXPECT_EQ(presenter.lastEntries[12].caption, "BPF Vort");
    EXPECT_EQ(presenter.lastEntries[17].caption, "BPF Vort");
    EXPECT_EQ(presenter.lastEntries[12].tag, 12);
    EXPECT_EQ(presenter.lastEntries[17].tag, 17);
    EXPECT_EQ(menu(46), kMenuNoChoice);
}

TEST_F(MenuFixture, SplitKeyHasOneItemPerKey)
{
    menu(15);
    ASSERT_EQ(presenter.lastEntries.size(), 128u);
    EXPECT_EQ(presenter.lastEntries.front().caption, "C0");
    EXPECT_EQ(presenter.lastEntries.back().caption, "G10");
}

TEST_F(MenuFixture, OscillatorTypeOpensTheChooserInstead)
{
    for (int index : {28, 33, 38, 108, 113, 118}) {
        presenter.calls = 0;
        EXPECT_EQ(menu(index), kMenuChooserShown);
        EXPECT_EQ(menu(index, true), kMenuChooserShown);
        EXPECT_EQ(presenter.calls, 0);
    }
    const std::vector<std::int64_t> expected = {28, 28, 33, 33, 38, 38, 108, 108, 113, 113, 118, 118};
    EXPECT_EQ(chooser.shownFor, expected);
}

TEST_F(MenuFixture, DismissedMenuReturnsNoChoice)
{
    EXPECT_EQ(menu(24), kMenuNoChoice);
    EXPECT_EQ(presenter.calls, 1);
}

TEST_F(MenuFixture, ListStopsAtTheFirstValueWithoutText)
{
    // Voice assign over a wider range: three texts, then the list ends.
    ValueMenuParam voiceAssign{0, 10, 7};
    Ult5Module::Menu_Parameter(16, 0, 0, voiceAssign, false, presenter, chooser);
    EXPECT_EQ(titles(presenter.lastEntries), (std::vector<std::string>{"Mono 1", "Mono 2", "Poly"}));

    // A gap in the middle ends the list too: OFF / ON from -1 has no first text.
    ValueMenuParam offOnFromMinusOne{-1, 1, 1};
    presenter.chooseCaption = "ON";
    EXPECT_EQ(Ult5Module::Menu_Parameter(25, 0, 0, offOnFromMinusOne, false, presenter, chooser), kMenuNoChoice);
    EXPECT_TRUE(presenter.lastEntries.empty());

    // With the first model, the oscillator names end at 127 whatever the range says.
    EXPECT_EQ(BuildValueMenuItems(0, 138, 60, false).size(), 128u);
    EXPECT_EQ(BuildValueMenuItems(0, 138, 60, true).size(), 139u);
}

TEST_F(MenuFixture, RefusesWhatIsNotAProgramParameterOrNotOffered)
{
    EXPECT_EQ(Ult5Module::Menu_Parameter(-1, 0, 0, {0, 5, 0}, false, presenter, chooser), kMenuNoChoice);
    EXPECT_EQ(Ult5Module::Menu_Parameter(234, 0, 0, {0, 5, 0}, false, presenter, chooser), kMenuNoChoice);
    EXPECT_EQ(presenter.calls, 0);
    EXPECT_TRUE(chooser.shownFor.empty());

    presenter.chooseCaption.clear();
    presenter.answer = 13; // not an item of BEND RANGE
    EXPECT_EQ(menu(24), kMenuNoChoice);
    presenter.answer = 12;
    EXPECT_EQ(menu(24), 12);
}

TEST_F(MenuFixture, OffsetReachesThePresenter)
{
    Ult5Module::Menu_Parameter(24, 37, 99, paramOf(24), false, presenter, chooser);
    EXPECT_TRUE(presenter.lastPlace.atMouse);
    EXPECT_EQ(presenter.lastPlace.leftOfMouse, 37);
}

TEST(ValueMenuItems, RangeEdgesDoNotOverflow)
{
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    const auto items = BuildValueMenuItems(top - 2, top, 0, false);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.back().tag, top);
    EXPECT_TRUE(BuildValueMenuItems(5, 4, 0, false).empty());
    EXPECT_EQ(BuildValueMenuItems(0, 0, 0, false).size(), 1u);
    EXPECT_EQ(BuildValueMenuItems(0, top, 0, false).size(), kMaxValueMenuItems);
}

class FakeNames : public ProgramNameSource {
public:
    std::string programName(std::int64_t slot) const override { return "Prog " + std::to_string(slot); }
};

struct GlobalMenuFixture : ::testing::Test {
    GlobalTable GlbV;
    GlobalGroupNames names;
    FakeNames programNames;
    ControlServices services;
    fakes::FakePopupMenus presenter;

    void SetUp() override
    {
        services.programNames = &programNames;
        Construct_GlbParam(GlbV, names, &services);
    }
};

TEST_F(GlobalMenuFixture, UsesTheGlobalDescriptorAndTexts)
{
    presenter.chooseCaption = "8";
    EXPECT_EQ(Ult5Module::Menu_Global(3, 0, GlbV, presenter), 7);
    EXPECT_EQ(titles(presenter.lastEntries), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

    presenter.chooseCaption = "Off";
    EXPECT_EQ(Ult5Module::Menu_Global(28, 0, GlbV, presenter), -1);
    ASSERT_EQ(presenter.lastEntries.size(), 121u);
    EXPECT_EQ(presenter.lastEntries[1].caption, "CC# 0");
    EXPECT_EQ(presenter.lastEntries.back().caption, "CC# 119");

    presenter.chooseCaption = "";
    Ult5Module::Menu_Global(130, 0, GlbV, presenter);
    ASSERT_EQ(presenter.lastEntries.size(), 100u);
    EXPECT_EQ(presenter.lastEntries[7].caption, "007 Prog 7");

    // "Mode" runs 0-99 and its texts never end: every value is listed.
    Ult5Module::Menu_Global(120, 0, GlbV, presenter);
    ASSERT_EQ(presenter.lastEntries.size(), 100u);
    EXPECT_EQ(presenter.lastEntries[99].caption, "Custom");
}

TEST_F(GlobalMenuFixture, RefusesEntriesOutsideTheTable)
{
    EXPECT_EQ(Ult5Module::Menu_Global(-1, 0, GlbV, presenter), kMenuNoChoice);
    EXPECT_EQ(Ult5Module::Menu_Global(176, 0, GlbV, presenter), kMenuNoChoice);
    EXPECT_EQ(presenter.calls, 0);
    EXPECT_EQ(Ult5Module::Menu_Global(2, 0, GlbV, presenter), kMenuNoChoice);
    EXPECT_EQ(titles(presenter.lastEntries), (std::vector<std::string>{"PostKBD", "PreTG"}));
}

} // namespace
} // namespace vx
