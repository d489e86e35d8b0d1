#include <gtest/gtest.h>

#include "library/Library_Class.h"

using namespace vx;

namespace {

Block filledRecord(const std::string& name, std::uint8_t category, std::uint8_t fill = 0)
{
    Block r(kRecordSize, fill);
    for (std::size_t i = 0; i < 12; ++i)
        r[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ';
    r[12] = category;
    return r;
}

VX_Program program(const std::string& name, std::uint8_t category = 0)
{
    VX_Program p;
    p.SetData(filledRecord(name, category));
    return p;
}

} // namespace

TEST(LibraryStore, AFreshLibraryHasThirtyOneEmptyCategories)
{
    Library_Class lib;
    for (std::int64_t c = 0; c < Library_Class::kCategories; ++c) {
        EXPECT_EQ(lib.getCatSize(c), 0);
        EXPECT_TRUE(lib.getItem(0, c).empty());
    }
    EXPECT_FALSE(lib.hasData());
    EXPECT_EQ(lib.Current_Cat, 0);
    EXPECT_EQ(lib.COPY_COUNT(), 0);
}

TEST(LibraryStore, AddItemFilesACopyUnderTheCategoryAndLeavesTheCallersBlock)
{
    Library_Class lib;
    const Block given = filledRecord("PAD", 2);
    ASSERT_TRUE(lib.AddItem(given, 5));
    EXPECT_EQ(given[12], 2);
    const Block stored = lib.getItem(0, 5);
    ASSERT_EQ(stored.size(), kRecordSize);
    EXPECT_EQ(stored[12], 5);
    EXPECT_EQ(lib.get_Cat(5, 0), 5);
}

TEST(LibraryStore, BadArgumentsAreRefusedAndChangeNothing)
{
    Library_Class lib;
    EXPECT_FALSE(lib.AddItem(Block(100, 0), 1)) << "not a whole record";
    EXPECT_FALSE(lib.AddItem(filledRecord("A", 0), 31));
    EXPECT_FALSE(lib.AddItem(filledRecord("A", 0), -1));
    lib.AddItem(filledRecord("A", 0), 1);
    EXPECT_FALSE(lib.set_Name(1, 4, "X"));
    EXPECT_FALSE(lib.ReplaceItem(1, 0, Block(20, 1)));
    EXPECT_FALSE(lib.ReplaceItem(1, 3, filledRecord("B", 1)));
    EXPECT_EQ(lib.get_Name(1, 7), "");
    EXPECT_EQ(lib.get_BPM(1, 7), "");
    EXPECT_FALSE(lib.getPar_Arp(1, 7));
    EXPECT_EQ(lib.get_Cat(40, 0), 0);
    EXPECT_EQ(lib.getCatSize(1), 1);
    EXPECT_EQ(lib.get_Name(1, 0), "A           ");
}

TEST(LibraryStore, DeleteItemSRemovesListedIndicesOnly)
{
    struct Case {
        std::vector<std::int64_t> remove;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {{}, {"R0", "R1", "R2"}},
        {{0, 0}, {"R1", "R2"}},
        {{7}, {"R0", "R1", "R2"}},
        {{-1, 2}, {"R0", "R1"}},
        {{2, 0}, {"R1"}},
    };
    for (const Case& c : cases) {
        Library_Class lib;
        for (int i = 0; i < 3; ++i)
            lib.AddItem(filledRecord("R" + std::to_string(i), 0), 4);
        lib.DeleteItemS(c.remove, 4);
        ASSERT_EQ(lib.getCatSize(4), static_cast<std::int64_t>(c.left.size()));
        for (std::size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(lib.get_Name(4, static_cast<std::int64_t>(i)).substr(0, 2), c.left[i]);
    }
}

TEST(LibraryStore, NamesAreMendedPaddedAndCut)
{
    Library_Class lib;
    Block r = filledRecord("ABCDEFGHIJKL", 0);
    r[5] = 0;
    lib.AddItem(r, 0);
    EXPECT_EQ(lib.get_Name(0, 0), "ABCDE GHIJKL");
    EXPECT_EQ(lib.getItem(0, 0)[5], 32) << "the stored record keeps the mend";
    lib.set_Name(0, 0, "SUN");
    EXPECT_EQ(lib.get_Name(0, 0), "SUN         ");
    lib.set_Name(0, 0, "FIFTEEN LETTERS");
    EXPECT_EQ(lib.get_Name(0, 0), "FIFTEEN LETT");
}

TEST(LibraryStore, HasDataCountsEveryCategory)
{
    Library_Class lib;
    lib.AddItem(filledRecord("X", 0), 27);
    EXPECT_TRUE(lib.hasData());
    lib.ClearAll();
    EXPECT_FALSE(lib.hasData());
}

TEST(LibraryStore, RecordReaders)
{
    Library_Class lib;
    Block r = filledRecord("T", 3);
    r[296] = 44;
    r[297] = 1;
    r[298] = 1;
    lib.AddItem(r, 3);
    EXPECT_EQ(lib.get_BPM(3, 0), "BPM 300");
    EXPECT_TRUE(lib.getPar_Arp(3, 0));
    EXPECT_FALSE(lib.getPar_Uni(3, 0));
    Block swapped = filledRecord("U", 3);
    ASSERT_TRUE(lib.ReplaceItem(3, 0, swapped));
    EXPECT_FALSE(lib.getPar_Arp(3, 0));
    lib.ClearCat(3);
    EXPECT_EQ(lib.getCatSize(3), 0);
}

TEST(ProgramClipboard, RangeTextNamesFirstAndLast)
{
    struct Case {
        std::vector<std::string> names;
        bool full;
        std::string text;
    };
    const Case cases[] = {
        {{}, true, ""},
        {{"WARM PAD    "}, true, "WARM PAD"},
        {{"BASS 1", "LEAD 2"}, true, "BASS 1 and LEAD 2"},
        {{"A1", "B2", "C3"}, true, "A1 ... C3"},
        {{"A1", "B2", "C3"}, false, "A1"},
    };
    for (const Case& c : cases) {
        Library_Class lib;
        for (const auto& n : c.names)
            lib.copy_Add_OneProgram(program(n), false);
        EXPECT_EQ(lib.Copy_RangeString(c.full), c.text);
    }
}

TEST(ProgramClipboard, ACopyEmptiesFirstAndHoldsItsOwnRecords)
{
    Library_Class lib;
    for (int i = 0; i < 5; ++i)
        lib.copy_Add_OneProgram(program("FIVE" + std::to_string(i)), i == 0);
    VX_Program source = program("SOURCE");
    lib.copy_Add_OneProgram(source, true);
    lib.copy_Add_OneProgram(program("OTHER"), false);
    EXPECT_EQ(lib.COPY_COUNT(), 2);
    EXPECT_EQ(lib.Copy_RangeString(true), "SOURCE and OTHER");

    // Renaming or recategorising the source later does not reach the clipboard.
    source.SetName("RENAMED");
    source.SetCat(7);
    EXPECT_EQ(lib.COPY[0].trimName(), "SOURCE");
    EXPECT_EQ(lib.COPY[0].GetData()[12], 0);
}

TEST(ProgramClipboard, GrowsWithoutABound)
{
    Library_Class lib;
    std::vector<VX_Program> many(10500, program("MANY"));
    lib.copy_Add_Programs(many, true);
    lib.copy_Add_OneProgram(program("LAST"), false);
    EXPECT_EQ(lib.COPY_COUNT(), 10501);
    EXPECT_EQ(lib.Copy_RangeString(true), "MANY ... LAST");
}

TEST(ProgramClipboard, LibraryRecordsAreCopiedAsTheyWere)
{
    Library_Class lib;
    lib.AddItem(filledRecord("ONE", 0), 2);
    lib.AddItem(filledRecord("TWO", 0), 2);
    const std::int64_t rows[] = {1, 0, 9};
    lib.copy_Add_ProgramsFromLib(rows, 2, true);
    lib.set_Name(2, 1, "CHANGED");
    ASSERT_EQ(lib.COPY_COUNT(), 3);
    EXPECT_EQ(lib.COPY[0].trimName(), "TWO");
    EXPECT_EQ(lib.COPY[1].trimName(), "ONE");
    EXPECT_FALSE(lib.COPY[2].hasWholeRecord()) << "an index past the end gives an empty entry";
}

TEST(LibraryDragBuffer, DragToLibFilesEntriesAndEmpties)
{
    Library_Class lib;
    lib.drag_Add_Program(program("A", 3), true);
    lib.drag_Add_Program(program("B", 12), false);
    lib.drag_ToLib(-1);
    EXPECT_EQ(lib.getCatSize(3), 1);
    EXPECT_EQ(lib.getCatSize(8), 1) << "a category above 8 files under 8";
    EXPECT_EQ(lib.DRAG_COUNT(), 0);

    lib.drag_Add_Programs(std::vector<VX_Program>{program("C", 1), program("D", 2)}, true);
    lib.drag_ToLib(6);
    EXPECT_EQ(lib.getCatSize(6), 2);
    lib.drag_Add_Program(program("E"), true);
    lib.drag_ToPhantom();
    EXPECT_EQ(lib.DRAG_COUNT(), 0);
}
