// The snapshot list: what adds to it, what it keeps, its program-library
// file, and the library clipboard's transfers to it and to the genetics'
// kept children.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "library/Library_Class.h"
#include "library/QSnapShots.h"

using namespace vx;

namespace {

Block snapshotRecord(const std::string& name, std::uint8_t category, std::uint32_t seed = 1)
{
    std::mt19937 random(seed);
    Block r(kRecordSize);
    for (std::uint8_t& b : r)
        b = static_cast<std::uint8_t>(random() & 0x7F);
    for (std::size_t i = 0; i < 12; ++i)
        r[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ';
    r[12] = category;
    return r;
}

VX_Program snapshotProgram(const std::string& name, std::uint8_t category = 0, std::uint32_t seed = 1)
{
    VX_Program p;
    p.SetData(snapshotRecord(name, category, seed));
    return p;
}

Block text(std::string_view t)
{
    return Block(t.begin(), t.end());
}

// Records the watcher's news, in order.
struct News : SnapshotWatcher {
    std::vector<std::string> heard;
    void snapshotAdded(std::int64_t i) override { heard.push_back("added " + std::to_string(i)); }
    void snapshotChanged(std::int64_t i) override { heard.push_back("changed " + std::to_string(i)); }
    void snapshotsCleared() override { heard.push_back("cleared"); }
};

struct KeptChildren : ProgramAppendList {
    std::vector<VX_Program> rows;
    std::size_t room = 1001;
    bool addProgram(const VX_Program& p, bool reset) override
    {
        if (reset)
            rows.clear();
        if (rows.size() >= room)
            return false;
        rows.push_back(p);
        return true;
    }
};

} // namespace

TEST(SnapshotList, AddingKeepsACopyThatLaterChangesOfTheSourceDoNotReach)
{
    QSnapShots snaps;
    VX_Program edit = snapshotProgram("FIRST", 2);
    snaps.AddSnapShot(edit);
    ASSERT_EQ(snaps.SnapPrgCount(), 1);
    edit.SetName("CHANGED");
    edit.Data->at(100) ^= 0x55;
    EXPECT_EQ(snaps.snapshot(0)->GetData(), snapshotRecord("FIRST", 2));
    EXPECT_TRUE(snaps.usable(0));
    EXPECT_EQ(snaps.snapshot(1), nullptr);
}

TEST(SnapshotList, EveryChangeIsToldToTheWatcherAndAClearStartsTheNumbersAgain)
{
    QSnapShots snaps;
    News news;
    snaps.watch(&news);
    snaps.AddSnapShot(snapshotProgram("A"));
    snaps.AddSnapShot(snapshotProgram("B"));
    EXPECT_TRUE(snaps.rename(1, "NEW NAME"));
    EXPECT_TRUE(snaps.setCategory(0, 12));
    snaps.Clear();
    snaps.Clear(); // already empty: nothing to tell
    snaps.AddSnapShot(snapshotProgram("C"));
    EXPECT_EQ(news.heard,
              (std::vector<std::string>{"added 0", "added 1", "changed 1", "changed 0", "cleared", "added 0"}));
    EXPECT_EQ(snaps.snapshot(0)->trimName(), "C");
}

TEST(SnapshotList, OnlyWholeRecordsCanBeRenamedOrRecategorised)
{
    QSnapShots snaps;
    VX_Program shortRecord;
    shortRecord.SetData(Block(40, 0x41));
    snaps.AddSnapShot(shortRecord);
    snaps.AddSnapShot(VX_Program()); // no record at all: taken, never usable
    snaps.AddSnapShot(snapshotProgram("WHOLE", 1));
    const struct {
        std::int64_t index;
        bool usable;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(snaps.usable(c.index), c.usable) << c.index;
        EXPECT_EQ(snaps.rename(c.index, "X"), c.usable) << c.index;
        EXPECT_EQ(snaps.setCategory(c.index, 9), c.usable) << c.index;
    }
    EXPECT_EQ(snaps.snapshot(0)->GetData(), Block(40, 0x41));
    // A rename keeps printable characters only, cut to twelve.
    EXPECT_TRUE(snaps.rename(2, "Fifteen\tletters!!"));
    EXPECT_EQ(snaps.snapshot(2)->Name(), "Fifteenlette");
    EXPECT_EQ(snaps.snapshot(2)->category(), 8);
}

TEST(SnapshotList, SavedAndLoadedBackTheFileIsByteIdentical)
{
    QSnapShots snaps;
    for (std::uint32_t k = 0; k < 40; ++k)
        snaps.AddSnapShot(snapshotProgram("SNAP " + std::to_string(k), static_cast<std::uint8_t>(k % 9), k));
    const Block file = snaps.fileImage();
    ASSERT_EQ(file.size(), 40u * 316 + 26);
    EXPECT_EQ(Block(file.begin(), file.begin() + 13), text("VortaluxLibr>"));
    EXPECT_EQ(Block(file.end() - 13, file.end()), text("<VortaluxLibr"));

    QSnapShots loaded;
    EXPECT_EQ(loaded.loadFile(file), 40);
    EXPECT_EQ(loaded.list(), snaps.list());
    EXPECT_EQ(loaded.fileImage(), file);
}

// A record is raw bytes: one that happens to hold the end tag's bytes must
// not cut the list short when it is loaded back.
TEST(SnapshotList, ARecordHoldingTheEndTagsBytesLoadsWhole)
{
    QSnapShots snaps;
    Block odd = snapshotRecord("TAGGED", 1);
    const Block tag = text("<VortaluxLibr");
    std::copy(tag.begin(), tag.end(), odd.begin() + 150);
    snaps.AddSnapShot(snapshotProgram("BEFORE"));
    VX_Program p;
    p.SetData(odd);
    snaps.AddSnapShot(p);
    snaps.AddSnapShot(snapshotProgram("AFTER", 3, 7));
    const Block file = snaps.fileImage();

    QSnapShots loaded;
    EXPECT_EQ(loaded.loadFile(file), 3);
    EXPECT_EQ(loaded.list(), snaps.list());
    EXPECT_EQ(loaded.fileImage(), file);
}

TEST(SnapshotList, FilesWithoutWholeRecordsAddNothing)
{
    const Block oneRecord = snapshotRecord("ONE", 0);
    Block halfAfterOne = text("VortaluxLibr>");
    halfAfterOne.insert(halfAfterOne.end(), oneRecord.begin(), oneRecord.end());
    halfAfterOne.insert(halfAfterOne.end(), 158, 0x22);
    const Block end = text("<VortaluxLibr");
    halfAfterOne.insert(halfAfterOne.end(), end.begin(), end.end());

    const struct {
        const char* what;
        Block file;
        std::int64_t added;
    } cases[] = {
        {"empty", {}, 0},
        {"no tags", oneRecord, 0},
        {"tags only", text("VortaluxLibr><VortaluxLibr"), 0},
        {"less than a record", text("VortaluxLibr>abc<VortaluxLibr"), 0},
        {"a record and a half: refused whole", halfAfterOne, 0},
    };
    for (const auto& c : cases) {
        QSnapShots snaps;
        snaps.AddSnapShot(snapshotProgram("KEPT"));
        EXPECT_EQ(snaps.loadFile(c.file), c.added) << c.what;
        EXPECT_EQ(snaps.SnapPrgCount(), 1 + c.added) << c.what;
        EXPECT_EQ(snaps.snapshot(0)->trimName(), "KEPT") << c.what;
    }
    EXPECT_TRUE(QSnapShots().fileImage().empty());
}

TEST(SnapshotClipboard, PastingAddsTheNextNumbersAndKeepsTheClipboard)
{
    Library_Class lib;
    QSnapShots snaps;
    snaps.AddSnapShot(snapshotProgram("OLD"));
    for (const char* name : {"ONE", "TWO", "THREE"})
        lib.copy_Add_OneProgram(snapshotProgram(name), false);
    lib.copy_PasteToSnaps(snaps);
    ASSERT_EQ(snaps.SnapPrgCount(), 4);
    EXPECT_EQ(snaps.snapshot(1)->trimName(), "ONE");
    EXPECT_EQ(snaps.snapshot(3)->trimName(), "THREE");
    EXPECT_EQ(lib.COPY_COUNT(), 3);
}

TEST(SnapshotClipboard, CopyingTakesTheSelectedRowsOnly)
{
    Library_Class lib;
    lib.copy_Add_OneProgram(snapshotProgram("STALE"), false);
    QSnapShots snaps;
    for (const char* name : {"R0", "R1", "R2", "R3"})
        snaps.AddSnapShot(snapshotProgram(name));

    lib.copy_Add_ProgramsFromSnap(snaps.list(), {});
    EXPECT_EQ(lib.COPY_COUNT(), 0) << "no row selected";

    const std::int64_t rows[] = {1, 3, 9};
    lib.copy_Add_ProgramsFromSnap(snaps.list(), rows);
    ASSERT_EQ(lib.COPY_COUNT(), 2);
    EXPECT_EQ(lib.COPY[0].trimName(), "R1");
    EXPECT_EQ(lib.COPY[1].trimName(), "R3");
    // Copies: a later rename of the snapshot leaves the clipboard alone.
    snaps.rename(1, "RENAMED");
    EXPECT_EQ(lib.COPY[0].trimName(), "R1");
}

TEST(SnapshotClipboard, TheDragBufferGoesToTheKeptChildrenAndEmpties)
{
    Library_Class lib;
    KeptChildren kept;
    lib.drag_ToTopOffsptring(kept);
    EXPECT_TRUE(kept.rows.empty());
    EXPECT_EQ(lib.DRAG_COUNT(), 0);

    kept.rows.push_back(snapshotProgram("THERE"));
    for (const char* name : {"D1", "D2", "D3"})
        lib.drag_Add_Program(snapshotProgram(name), false);
    kept.room = 3; // full after two more
    lib.drag_ToTopOffsptring(kept);
    ASSERT_EQ(kept.rows.size(), 3u);
    EXPECT_EQ(kept.rows[1].trimName(), "D1");
    EXPECT_EQ(kept.rows[2].trimName(), "D2");
    EXPECT_EQ(lib.DRAG_COUNT(), 0);
}
