// The library list's commands on the library itself: filing, deleting,
// moving, copying, emptying, the bank into the library, the menu texts, the
// write question, the height rule and the import of each file type.

#include <gtest/gtest.h>

#include <memory>

#include "LibraryTestData.h"
#include "state/AppState.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"
#include "library/LibraryFile.h"
#include "lists/LibraryCommands.h"
#include "lists/LibraryListPlans.h"
#include "support/FakeDialogs.h"

using namespace vx;
using namespace vx::librarytest;

namespace {

struct Commands {
    Commands()
    {
        for (int n = 0; n < 300; ++n) {
            VX_Program& p = app->bank.EVL_PROG[static_cast<std::size_t>(n)];
            p.SetData(libRecord("BANK " + std::to_string(n + 1), static_cast<std::uint8_t>(n % 9)));
        }
        commands.listen(this, [this] { ++changes; });
    }
    Library_Class& lib() { return app->lists.PLIB; }
    std::string nameOf(std::int64_t c, std::int64_t i) { return lib().get_Name(c, i); }

    std::unique_ptr<AppState> app = std::make_unique<AppState>();
    fakes::FakeMessageBoxes boxes;
    LibraryCommands commands{app->lists, app->bank, &boxes};
    int changes = 0;
};

} // namespace

TEST(LibraryCommands, FilingOneProgramTakesOnlyAWholeRecordAndMakesItsCategoryCurrent)
{
    Commands t;
    for (const std::size_t size : {315u, 317u}) {
        t.commands.fun_Add_Program(Block(size, 1), 4);
        EXPECT_EQ(t.lib().getCatSize(4), 0);
    }
    EXPECT_EQ(t.changes, 0) << "nothing raised for a refused block";
    const Block given = libRecord("PAD", 2);
    t.commands.fun_Add_Program(given, 4);
    EXPECT_EQ(t.lib().getCatSize(4), 1);
    EXPECT_EQ(t.lib().get_Cat(4, 0), 4);
    EXPECT_EQ(given[12], 2) << "the given block keeps its category";
    EXPECT_EQ(t.lib().Current_Cat, 4);
    EXPECT_EQ(t.changes, 1);
}

TEST(LibraryCommands, BankProgramsFiledUnderACategoryOrEachUnderItsOwn)
{
    Commands t;
    const std::int64_t one[] = {13};
    t.commands.fun_Add_ProgramsFromBankToLIB(one, 0, 4);
    EXPECT_EQ(t.lib().Current_Cat, 4) << "one program makes the category current";

    t.lib().Current_Cat = 1;
    const std::int64_t three[] = {2, 4, 7};
    t.commands.fun_Add_ProgramsFromBankToLIB(three, 0, 4);
    EXPECT_EQ(t.lib().Current_Cat, 1) << "several leave it";
    EXPECT_EQ(t.lib().getCatSize(4), 4);
    t.commands.fun_Add_ProgramsFromBankToLIB(three, 0, -1);
    EXPECT_EQ(t.lib().getCatSize(2), 1);
    EXPECT_EQ(t.lib().getCatSize(4), 5);
    EXPECT_EQ(t.lib().getCatSize(7), 1);
    EXPECT_EQ(t.lib().Current_Cat, 1);
    EXPECT_EQ(t.app->bank.EVL_PROG[2].category(), 2) << "the bank programs keep their categories";
}

TEST(LibraryCommands, TheWholeBankAfterTheQuestion)
{
    struct Case {
        int answer;
        bool taken;
        std::int64_t inCurrent;
    };
    for (const Case c : {Case{MessageBoxes::kNo, true, 300}, Case{MessageBoxes::kYes, true, 34},
                         Case{MessageBoxes::kCancel, false, 0}}) {
        SCOPED_TRACE(c.answer);
        Commands t;
        t.lib().Current_Cat = 2;
        t.boxes.yesNoCancelAnswers = {c.answer};
        EXPECT_EQ(t.commands.fun_Add_BankToLib(), c.taken);
        EXPECT_EQ(t.boxes.yesNoCancelAsked, (std::vector<std::string>{kSortIntoCategoriesQuestion}));
        EXPECT_EQ(t.lib().getCatSize(2), c.inCurrent);
        EXPECT_EQ(t.app->bank.EVL_PROG[5].category(), 5);
        EXPECT_EQ(t.changes, c.taken ? 1 : 0);
    }
}

TEST(LibraryCommands, MovingRowsToAnotherCategory)
{
    Commands t;
    fillCategory(t.lib(), 0, 5);
    const std::int64_t rows[] = {1, 3};
    t.commands.fun_MoveFromCurCatToOtherCat(rows, 5);
    ASSERT_EQ(t.lib().getCatSize(0), 3);
    EXPECT_EQ(t.nameOf(0, 0), "LIB 1       ");
    EXPECT_EQ(t.nameOf(0, 1), "LIB 3       ");
    EXPECT_EQ(t.nameOf(0, 2), "LIB 5       ");
    ASSERT_EQ(t.lib().getCatSize(5), 2);
    EXPECT_EQ(t.nameOf(5, 0), "LIB 2       ");
    EXPECT_EQ(t.lib().get_Cat(5, 1), 5);
    EXPECT_EQ(t.lib().Current_Cat, 0);

    const std::int64_t one[] = {0};
    t.commands.fun_MoveFromCurCatToOtherCat(one, 20);
    EXPECT_EQ(t.lib().get_Cat(20, 0), 20) << "the library's own categories take records too";
    EXPECT_EQ(t.lib().Current_Cat, 20) << "a single row moved makes its category current";

    const int before = t.changes;
    t.commands.fun_MoveFromCurCatToOtherCat(one, 20);
    t.commands.fun_MoveFromCurCatToOtherCat(one, 31);
    t.commands.fun_MoveFromCurCatToOtherCat(one, -1);
    EXPECT_EQ(t.lib().getCatSize(20), 1) << "no move to the same category, and none that would lose the record";
    EXPECT_EQ(t.changes, before);
}

TEST(LibraryCommands, DeletingCopyingAndPasting)
{
    Commands t;
    fillCategory(t.lib(), 3, 4);
    t.lib().Current_Cat = 3;
    const std::int64_t rows[] = {0, 2};
    t.commands.fun_CopyProgramsFromLib(rows);
    ASSERT_EQ(t.lib().COPY_COUNT(), 2);
    t.lib().set_Name(3, 0, "CHANGED");
    EXPECT_EQ(t.lib().COPY[0].Name(), "LIB 1       ") << "the clipboard keeps its own copy";

    t.commands.fun_DeleteSelected({});
    EXPECT_EQ(t.lib().getCatSize(3), 4) << "no selection deletes nothing";
    t.commands.fun_DeleteSelected(rows);
    EXPECT_EQ(t.lib().getCatSize(3), 2);

    t.commands.fun_Add_FromCopyToLib(6);
    t.commands.fun_Add_FromCopyToLib(6);
    EXPECT_EQ(t.lib().getCatSize(6), 4) << "pasted twice";
    EXPECT_EQ(t.lib().COPY_COUNT(), 2) << "the clipboard stays";
    EXPECT_EQ(t.lib().Current_Cat, 3);

    t.commands.fun_DeleteCurrentCat();
    EXPECT_EQ(t.lib().getCatSize(3), 0);
    t.commands.fun_Delete_All();
    EXPECT_FALSE(t.lib().hasData());
    EXPECT_EQ(t.lib().Current_Cat, 0);
}

TEST(LibraryCommands, ANewLibraryIsMadeOnlyWhenTheOldOneIsSafeOrGivenUp)
{
    struct Case {
        int answer;
        bool emptied;
    };
    // Without a host the save dialog cannot write: Yes keeps the library.
    for (const Case c : {Case{MessageBoxes::kYes, false}, Case{MessageBoxes::kNo, true},
                         Case{MessageBoxes::kCancel, false}}) {
        SCOPED_TRACE(c.answer);
        Commands t;
        fillCategory(t.lib(), 27, 1);
        t.lib().Current_Cat = 4;
        t.boxes.yesNoCancelAnswers = {c.answer};
        EXPECT_EQ(t.commands.fun_New_Library(), c.emptied);
        EXPECT_EQ(t.boxes.yesNoCancelAsked.size(), 1u) << "a record in category 27 counts";
        EXPECT_EQ(t.lib().hasData(), !c.emptied);
        EXPECT_EQ(t.lib().Current_Cat, c.emptied ? 0 : 4);
    }
    Commands empty;
    EXPECT_TRUE(empty.commands.fun_New_Library());
    EXPECT_TRUE(empty.boxes.yesNoCancelAsked.empty()) << "an empty library asks nothing";
}

TEST(LibraryListPlans, MenuTextsNameTheSelection)
{
    Commands t;
    fillCategory(t.lib(), 0, 6);
    const std::int64_t rows[] = {0, 4};
    auto texts = LibraryListPlans::menuTexts(t.lib(), 0, rows);
    const std::string selection = "1  LIB 1        ... 5  LIB 5       ";
    EXPECT_EQ(texts[0], "Copy: " + selection);
    EXPECT_EQ(texts[1], "") << "no Paste with an empty clipboard";
    EXPECT_EQ(texts[2], "Cut: " + selection);
    EXPECT_EQ(texts[3], "Delete: " + selection);
    EXPECT_EQ(texts[4], "Rename: " + selection);
    EXPECT_EQ(texts[5], "-");
    EXPECT_EQ(texts[6], "Select All");

    t.lib().copy_Add_ProgramsFromLib(rows, 0, true);
    const std::int64_t one[] = {2};
    texts = LibraryListPlans::menuTexts(t.lib(), 0, one);
    EXPECT_EQ(texts[0], "Copy: 3  LIB 3       ");
    EXPECT_EQ(texts[1], "Paste: LIB 1 and LIB 5");
    EXPECT_EQ(LibraryListPlans::menuTexts(t.lib(), 0, {})[0], "");
}

TEST(LibraryListPlans, WriteQuestionsAndLocations)
{
    Commands t;
    const auto bank = std::span<const VX_Program>(t.app->bank.EVL_PROG).first(300);
    auto plan = LibraryListPlans::planWrite(bank, 298, 3);
    EXPECT_EQ(plan.first, 298);
    EXPECT_EQ(plan.last, 299) << "nothing past program 300";
    EXPECT_EQ(plan.title + plan.question, "Write to/Replace Programs: 299BANK 299  . . .  300BANK 300?");
    plan = LibraryListPlans::planWrite(bank, 0, 1);
    EXPECT_EQ(plan.title + plan.question, "Write to/Replace Program: 001 BANK 1?");
    EXPECT_TRUE(LibraryListPlans::planWrite(bank, -1, 2).empty());
    EXPECT_TRUE(LibraryListPlans::planWrite(bank, 300, 2).empty());
    EXPECT_TRUE(LibraryListPlans::planWrite(bank, 5, 0).empty());
}

TEST(LibraryListPlans, CountTextsAndTheHeightRule)
{
    EXPECT_EQ(LibraryListPlans::fun_getCatSizeString(1), "(1)");
    EXPECT_EQ(LibraryListPlans::fun_getCatSizeString(25), "(25)");
    EXPECT_EQ(LibraryListPlans::fun_getCatSizeString(0), "-");
    auto h = LibraryListPlans::setHeight(600, 70, 10, 48);
    EXPECT_EQ(h.height, 484);
    EXPECT_FALSE(h.scrollBar);
    h = LibraryListPlans::setHeight(600, 70, 11, 48);
    EXPECT_EQ(h.height, 510);
    EXPECT_TRUE(h.scrollBar);
}

namespace {

// The bank of the test as program records, and the files made from it.
std::vector<VX_Program> bankOf(const AppState& app, int count)
{
    return std::vector<VX_Program>(app.bank.EVL_PROG.begin(), app.bank.EVL_PROG.begin() + count);
}

} // namespace

TEST(LibraryImport, EveryOfferedFileTypeIsTakenOrNothingIsImported)
{
    using namespace QXR_FileL_Module;
    Commands maker;
    const std::vector<VX_Program> bank = bankOf(*maker.app, 300);
    const VX_Program& single = bank[7];   // category 7
    std::array<Block, 31> categories{};
    categories[3] = libRecord("IN THREE", 3);
    const Block records = Collect_Programs(bank, 0, 299);
    Block withNewline = single.Format_Program_ROM(7, 0);
    withNewline.push_back('\n');
    Block damaged = LibraryFile::image(categories, false);
    damaged[13 + 12] = 40;   // a category byte above 30

    struct Case {
        const char* what;
        Block file;
        bool taken;
        std::int64_t records;   // filed into the library
        std::int64_t current;   // current category afterwards (-1: unchanged)
        const char* told;       // message, "" for none
    };
    const Case cases[] = {
        {"record", single.GetData(), true, 1, 7, ""},
        {"edit-buffer dump", single.Format_Program_EDIT(0), true, 1, 7, ""},
        {"program dump", single.Format_Program_ROM(7, 0), true, 1, 7, ""},
        {"program dump and a line end", withNewline, true, 1, -1, ""},
        {"sysex bank", Collect_Programs_Syx(bank, 0, 99, 0), true, 100, -1, ""},
        {"all data", SaveAllBanksasSysexFile(bank, 0), true, 300, -1, ""},
        {"all data, tagged", taggedSection(kDataStartTag, kDataEndTag, records), true, 300, -1, ""},
        {"library", LibraryFile::image(categories, false), true, 1, -1, ""},
        {"foreign bytes", Block(2000, 0x41), false, 0, -1, kNothingImported},
        {"a short file", Block(100, 0), false, 0, -1, kNothingImported},
        {"damaged library", damaged, false, 0, -1, "The library file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Commands t;
        t.lib().Current_Cat = 1;
        EXPECT_EQ(t.commands.Import_Data(c.file, "file.syx"), c.taken);
        std::int64_t filed = 0;
        for (std::int64_t cat = 0; cat < Library_Class::kCategories; ++cat)
            filed += t.lib().getCatSize(cat);
        EXPECT_EQ(filed, c.records);
        EXPECT_EQ(t.lib().Current_Cat, c.current < 0 ? 1 : c.current);
        if (std::string(c.told).empty()) {
            EXPECT_TRUE(t.boxes.messages.empty());
        } else {
            ASSERT_EQ(t.boxes.messages.size(), 1u);
            EXPECT_EQ(t.boxes.messages[0].substr(0, std::string(c.told).size()), c.told);
        }
        EXPECT_EQ(t.changes, c.taken ? 1 : 0);
    }
}

TEST(LibraryImport, ImportedProgramsAreFiledUnderTheirOwnCategories)
{
    using namespace QXR_FileL_Module;
    Commands t;
    const std::vector<VX_Program> bank = bankOf(*t.app, 100);
    ASSERT_TRUE(t.commands.Import_Data(Collect_Programs_Syx(bank, 0, 99, 0)));
    for (std::int64_t c = 0; c < 9; ++c)
        EXPECT_EQ(t.lib().getCatSize(c), c == 0 ? 12 : 11) << c;
    EXPECT_EQ(t.lib().getItem(0, 4), bank[4].GetData());
}
