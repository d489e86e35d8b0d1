#include <gtest/gtest.h>

#include "ListsTestData.h"
#include "library/Library_Class.h"
#include "lists/BankListPlans.h"
#include "lists/List_Module.h"
#include "lists/RowLayouts.h"

using namespace vx;
using namespace vx::liststest;

TEST(ViewModes, RowHeightsAndPainters)
{
    EXPECT_EQ(List_Module::rowHeightOf(0), 48);
    EXPECT_EQ(List_Module::rowHeightOf(1), 20);
    EXPECT_EQ(List_Module::rowHeightOf(2), 32);
    EXPECT_EQ(List_Module::rowHeightOf(7), 32);
    EXPECT_EQ(List_Module::rowHeightOf(-1), 32);
    EXPECT_EQ(List_Module::layoutOf(48), RowLayout::Expanded);
    EXPECT_EQ(List_Module::layoutOf(20), RowLayout::NamesOnly);
    EXPECT_EQ(List_Module::layoutOf(32), RowLayout::NamesAndCategories);
    EXPECT_EQ(List_Module::layoutOf(60), RowLayout::NamesAndCategories);
}

namespace {
struct Follower : ViewModeFollower {
    std::vector<std::int64_t> modes;
    void Change_View(std::int64_t mode) override { modes.push_back(mode); }
};
} // namespace

TEST(ViewModes, ChangeReachesTheListsThatFollowWhileTheyFollow)
{
    ListViewModes views;
    Follower editor, manager;
    EXPECT_EQ(views.RowsHeight, 48);
    views.follow(&editor);
    views.Change_List_View_Mode(1);
    EXPECT_EQ(views.RowsHeight, 20);
    views.follow(&manager);
    views.follow(&manager);
    views.Change_List_View_Mode(2);
    views.leave(&manager);
    views.Change_List_View_Mode(0);
    EXPECT_EQ(editor.modes, (std::vector<std::int64_t>{1, 2, 0}));
    EXPECT_EQ(manager.modes, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(views.RowsHeight, 48);
}

TEST(RangeTexts, ProgramRanges)
{
    auto bank = numberedBank();
    bank[5] = named("  SPACED  ");
    bank[9] = named("");
    struct Case {
        std::int64_t first, last;
        std::string text;
    };
    const Case cases[] = {
        {5, 5, "006  SPACED"},
        {5, 6, "006  SPACED and 007  P007"},
        {5, 9, "006  SPACED ... 010"},
        {9, 5, "010 ... 006  SPACED"},
        {-3, 400, "001  P001 ... 300  P300"},
        {9, 9, "010  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(List_Module::String_ProgramRange(bank, c.first, c.last), c.text) << c.first << "-" << c.last;
}

TEST(RangeTexts, CopyListRangesAreNumberedByPositionAndClamped)
{
    std::vector<VX_Program> copies(320, named("COPY"));
    copies[299] = named("THREEHUNDRED");
    copies[0] = named("FIRST");
    EXPECT_EQ(List_Module::String_List_Program_Range(copies, 0, 1), "001  FIRST and 002  COPY");
    EXPECT_EQ(List_Module::String_List_Program_Range(copies, 0, 310), "001  FIRST ... 300  THREEHUNDRED");
}

TEST(RangeTexts, ShortBankNames)
{
    EXPECT_EQ(List_Module::Bank_Name_Short(0), "ROM 001-100");
    EXPECT_EQ(List_Module::Bank_Name_Short(1), "ROM 101-200");
    EXPECT_EQ(List_Module::Bank_Name_Short(2), "USER 201-300");
    EXPECT_EQ(List_Module::Bank_Name_Short(3), "");
}

TEST(BankListMenu, TextsFollowTheSelectionAndTheClipboard)
{
    const auto bank = numberedBank();
    Library_Class lib;
    const std::int64_t two[] = {4, 5};
    auto t = BankListPlans::menuTexts(bank, two, 4, lib);
    EXPECT_EQ(t[0], "Copy: 005  P005 and 006  P006");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[3], "Initialize: 005  P005 and 006  P006");

    const std::int64_t one[] = {7};
    t = BankListPlans::menuTexts(bank, one, 7, lib);
    EXPECT_EQ(t[0], "Copy: 008  P008");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "Rename: 008  P008");
    EXPECT_EQ(t[3], "Initialize: 008  P008");

    lib.copy_Add_OneProgram(bank[0], true);
    lib.copy_Add_OneProgram(bank[1], false);
    t = BankListPlans::menuTexts(bank, one, 7, lib);
    EXPECT_EQ(t[1], "Paste: P001 and P002");
    for (std::size_t i = 4; i < t.size(); ++i)
        EXPECT_TRUE(t[i].empty());
}

TEST(BankListPlans, PasteAndInitialize)
{
    const auto bank = numberedBank();
    auto paste = BankListPlans::planPaste(bank, 297, false, 5);
    EXPECT_EQ(paste.locations, (std::vector<std::int64_t>{297, 298, 299}));
    EXPECT_EQ(paste.question, "Write to/Replace Programs: 298  . . . 300 in the Bank?");

    paste = BankListPlans::planPaste(bank, 20, true, 5);
    EXPECT_EQ(paste.locations, (std::vector<std::int64_t>{20}));
    EXPECT_EQ(paste.question, "Write to/Replace Program: 021 P021 in the Bank?");

    EXPECT_TRUE(BankListPlans::planPaste(bank, 20, false, 0).empty());
    EXPECT_TRUE(BankListPlans::planPaste(bank, -1, false, 2).empty());

    const std::int64_t gaps[] = {0, 2, 9};
    auto init = BankListPlans::planInitialize(bank, gaps, false);
    EXPECT_EQ(init.locations, (std::vector<std::int64_t>{0, 2, 9}));
    EXPECT_EQ(init.question, "Write to/Replace Programs: 001  . . . 010 in the Bank?");
    init = BankListPlans::planInitialize(bank, gaps, true);
    EXPECT_EQ(init.locations, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(init.question, "Write to/Replace Program: 001 P001 in the Bank?");
    EXPECT_TRUE(BankListPlans::planInitialize(bank, {}, false).empty());
}

TEST(RowLayouts, ExpandedBankRowPlacesItsTexts)
{
    Block r = namedRecord(" LEAD ONE", 1);
    r[298] = 1;
    r[232] = 9;   // a pre-effect type outside the table
    VX_Program p;
    p.SetData(r);
    for (bool selected : {true, false}) {
        const RowPicture row = rowPicture(RowCell::Bank, RowLayout::Expanded, p, 4, selected, 300, 24, false);
        EXPECT_EQ(row.selected, selected);
        EXPECT_FALSE(row.smallLcd);
        auto find = [&](const std::string& text) {
            for (const RowText& t : row.texts)
                if (t.text == text)
                    return t;
            ADD_FAILURE() << "no " << text;
            return RowText{};
        };
        EXPECT_EQ(find("005").x, 6);
        EXPECT_TRUE(find("005").bold);
        EXPECT_EQ(find("005").rgb, selected ? 0xF0C646u : 0xECB613u);
        EXPECT_EQ(find(" LEAD ONE   ").x, 50) << "the name keeps its blanks";
        EXPECT_EQ(find("LEAD").baseline, 30);
        EXPECT_EQ(find("120 BPM").x, 226);
        EXPECT_EQ(find("ARP").x, selected ? 204 : 182);
        EXPECT_EQ(find("HALL").x, 10);
        EXPECT_EQ(find("FLAN").x, 50);
        EXPECT_EQ(find("").x, 90) << "an effect value outside the table leaves its place empty";
    }
}

TEST(RowLayouts, OtherLayoutsAndCells)
{
    VX_Program p = named("BASSLINE", 12);
    RowPicture row = rowPicture(RowCell::Bank, RowLayout::NamesAndCategories, p, 0, false, 270, 24, true);
    ASSERT_EQ(row.texts.size(), 3u);
    EXPECT_EQ(row.texts[2].text, "USER") << "a category above 8 shows as 8";
    EXPECT_EQ(row.texts[2].x, 100);
    EXPECT_EQ(row.texts[2].baseline, 28);
    EXPECT_FALSE(row.texts[0].bold);

    row = rowPicture(RowCell::Bank, RowLayout::NamesOnly, p, 299, false, 270, 24, true);
    EXPECT_TRUE(row.smallLcd);
    ASSERT_EQ(row.texts.size(), 2u);
    EXPECT_EQ(row.texts[0].text, "300");
    EXPECT_EQ(row.texts[0].baseline, 13);

    row = rowPicture(RowCell::Copy, RowLayout::NamesOnly, p, 0, false, 200, 24, false);
    ASSERT_EQ(row.texts.size(), 1u);
    EXPECT_EQ(row.texts[0].x, 6);

    row = rowPicture(RowCell::Number, RowLayout::Expanded, p, 999, true, 40, 24, false);
    ASSERT_EQ(row.texts.size(), 1u);
    EXPECT_EQ(row.texts[0].text, "1000");
    EXPECT_TRUE(row.texts[0].bold);

    VX_Program noArp = named("QUIET");
    row = rowPicture(RowCell::Copy, RowLayout::Expanded, noArp, 0, false, 300, 24, false);
    for (const RowText& t : row.texts)
        EXPECT_NE(t.text, "ARP");
}
