// The library file: its bytes, its checks, and the library's persistence and
// transfer operations over a recording outside.

#include <gtest/gtest.h>

#include <string>

#include "library/CatLabel.h"
#include "library/LibraryFile.h"
#include "library/Library_Class.h"
#include "support/FakeLibraryHost.h"

using namespace vx;

namespace {

// A record named `name`, filed under `category`, its other bytes from `seed`.
Block record(const std::string& name, std::uint8_t category, std::uint8_t seed = 0)
{
    Block r(kRecordSize);
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = static_cast<std::uint8_t>((i * 7 + seed * 31) & 0xFF);
    for (std::size_t i = 0; i < 12; ++i)
        r[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ';
    r[12] = category;
    return r;
}

Block bytesOf(std::string_view text)
{
    return Block(text.begin(), text.end());
}

// A library holding programs in all 31 categories: c + 1 records in category c.
void fillEveryCategory(Library_Class& lib)
{
    for (std::int64_t c = 0; c < Library_Class::kCategories; ++c)
        for (std::int64_t k = 0; k <= c; ++k)
            lib.AddItem(record(std::string("P").append(std::to_string(c)).append("-").append(std::to_string(k)), 0,
                               static_cast<std::uint8_t>(c + k)),
                        c);
}

std::string headerOf(bool arc)
{
    std::string header;
    for (int n = 0; n <= 30; ++n)
        header += (n < 10 ? "CATEGORY0" : "CATEGORY") + std::to_string(n) + Cat_Label(n, arc);
    return header;
}

} // namespace

TEST(LibraryFile, EveryCategoryRoundTripsByteForByte)
{
    for (const bool arc : {false, true}) {
        bool model = arc;
        Library_Class lib;
        lib.bindModel(&model);
        fillEveryCategory(lib);
        const Block image = lib.file_LibCollect();

        Library_Class again;
        again.bindModel(&model);
        ASSERT_TRUE(again.file_Load(image));
        EXPECT_EQ(again.file_LibCollect(), image) << "arc " << arc;
        for (std::int64_t c = 0; c < Library_Class::kCategories; ++c) {
            ASSERT_EQ(again.getCatSize(c), c + 1);
            EXPECT_EQ(again.category(c), lib.category(c));
        }
    }
}

TEST(LibraryFile, OneRecordIsTheTagsTheRecordAndTheHeaderOfTheModel)
{
    const Block one = record("SOLO", 0);
    for (const bool arc : {false, true}) {
        bool model = arc;
        Library_Class lib;
        lib.bindModel(&model);
        lib.AddItem(one, 0);
        Block expected = bytesOf("VortaluxLibr>");
        expected.insert(expected.end(), one.begin(), one.end());
        const Block tail = bytesOf("<VortaluxLibr" + headerOf(arc));
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(lib.file_LibCollect(), expected);
    }
    EXPECT_EQ(LibraryFile::cat_FormatHeader(3, false), "CATEGORY03BRASS");
    EXPECT_EQ(LibraryFile::cat_FormatHeader(3, true), "CATEGORY03PAD/AIRY");
    EXPECT_EQ(LibraryFile::cat_FormatHeader(30, true), "CATEGORY30- 30 -");
}

TEST(LibraryFile, AnEmptyLibraryIsTheTwoTagsAndLoadsAsEmpty)
{
    Library_Class lib;
    EXPECT_EQ(lib.file_LibCollect(), bytesOf("VortaluxLibr><VortaluxLibr"));
    const LibraryFile::Parsed parsed = LibraryFile::parse(lib.file_LibCollect());
    EXPECT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.recordCount(), 0u);
    EXPECT_FALSE(lib.file_Load(lib.file_LibCollect())) << "no record taken";
}

TEST(LibraryFile, DamagedFilesAreRefusedWholeAndChangeNothing)
{
    bool model = false;
    Library_Class source;
    source.bindModel(&model);
    source.AddItem(record("A", 0), 0);
    source.AddItem(record("B", 0), 4);
    source.AddItem(record("C", 0), 30);
    const Block good = source.file_LibCollect();
    const std::size_t endTag = 13 + 3 * kRecordSize;

    auto withCategory = [&](std::size_t recordIndex, std::uint8_t value) {
        Block b = good;
        b[13 + recordIndex * kRecordSize + 12] = value;
        return b;
    };
    auto cut = [&](std::size_t length) { return Block(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)); };
    Block tornRecord = cut(13 + 2 * kRecordSize + 100);
    const Block endAndHeader(good.begin() + static_cast<std::ptrdiff_t>(endTag), good.end());
    tornRecord.insert(tornRecord.end(), endAndHeader.begin(), endAndHeader.end());
    Block sysex = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x40};
    sysex.resize(374, 0x11);
    sysex.back() = 0xF7;
    Block bankData = bytesOf("VortaluxData>");
    bankData.resize(13 + kRecordSize, 0);
    const Block bankEnd = bytesOf("<VortaluxData");
    bankData.insert(bankData.end(), bankEnd.begin(), bankEnd.end());

    struct Case {
        const char* what;
        Block file;
        LibraryFile::Refusal refusal;
    };
    const std::vector<Case> cases = {
        {"empty", {}, LibraryFile::Refusal::NotALibrary},
        {"foreign text", bytesOf(std::string(500, 'x')), LibraryFile::Refusal::NotALibrary},
        {"a program dump", sysex, LibraryFile::Refusal::NotALibrary},
        {"a bank data file", bankData, LibraryFile::Refusal::NotALibrary},
        {"cut inside the start tag", cut(7), LibraryFile::Refusal::NotALibrary},
        {"cut inside the records", cut(13 + kRecordSize + 50), LibraryFile::Refusal::CutShort},
        {"cut at a record's end", cut(13 + 2 * kRecordSize), LibraryFile::Refusal::CutShort},
        {"cut inside the end tag", cut(endTag + 6), LibraryFile::Refusal::CutShort},
        {"cut inside the header", cut(endTag + 13 + 40), LibraryFile::Refusal::CutShort},
        {"cut inside the last header key", cut(good.size() - 9), LibraryFile::Refusal::CutShort},
        {"a record torn short", tornRecord, LibraryFile::Refusal::CutShort},
        {"category 31", withCategory(1, 31), LibraryFile::Refusal::BadCategory},
        {"category 255", withCategory(2, 255), LibraryFile::Refusal::BadCategory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LibraryFile::parse(c.file).refusal, c.refusal);
        Library_Class lib;
        lib.AddItem(record("KEPT", 0), 2);
        lib.CAT_DATA = "before";
        const Block before = lib.file_LibCollect();
        EXPECT_FALSE(lib.file_Load(c.file));
        EXPECT_EQ(lib.file_LibCollect(), before);
        EXPECT_EQ(lib.CAT_DATA, "before");
        EXPECT_FALSE(LibraryFile::refusalReason(LibraryFile::parse(c.file)).empty());
    }
    const std::string named = LibraryFile::refusalMessage("lib.vxlib", LibraryFile::parse(withCategory(1, 45)));
    EXPECT_NE(named.find("\"lib.vxlib\""), std::string::npos) << named;
    EXPECT_NE(named.find("program 2 has category 45"), std::string::npos) << named;
}

TEST(LibraryFile, LoadingAddsToWhatIsThereUnderEachRecordsOwnCategory)
{
    Library_Class source;
    source.AddItem(record("ONE", 0), 1);
    source.AddItem(record("FAR", 0), 20);
    const Block file = source.file_LibCollect();

    Library_Class lib;
    lib.AddItem(record("OLD", 0), 1);
    ASSERT_TRUE(lib.file_Load(file));
    ASSERT_TRUE(lib.file_Load(file));
    EXPECT_EQ(lib.getCatSize(1), 3);
    EXPECT_EQ(lib.get_Name(1, 0), "OLD         ");
    EXPECT_EQ(lib.get_Name(1, 2), "ONE         ");
    EXPECT_EQ(lib.getCatSize(20), 2) << "a category the display does not show is kept";
    EXPECT_EQ(lib.get_CategoryName(2), "BASS");
}

TEST(LibraryFile, ASnapshotListWithoutHeaderLoadsItsRecords)
{
    Block file = bytesOf("VortaluxLibr>");
    for (const Block& r : {record("S1", 3), record("S2", 5)})
        file.insert(file.end(), r.begin(), r.end());
    const Block end = bytesOf("<VortaluxLibr");
    file.insert(file.end(), end.begin(), end.end());
    Library_Class lib;
    ASSERT_TRUE(lib.file_Load(file));
    EXPECT_EQ(lib.getCatSize(3), 1);
    EXPECT_EQ(lib.getCatSize(5), 1);
    EXPECT_TRUE(lib.CAT_DATA.empty());
}

TEST(LibraryFile, BytesBeforeTheStartTagAndLineEndsAfterTheEndTagAreNotRead)
{
    Library_Class source;
    source.AddItem(record("A", 0), 0);
    source.AddItem(record("B", 0), 4);
    const Block library = source.file_LibCollect();
    const Block empty = bytesOf("VortaluxLibr><VortaluxLibr");
    Block snapshots = bytesOf("VortaluxLibr>");
    for (const Block& r : {record("S1", 3), record("S2", 200)})
        snapshots.insert(snapshots.end(), r.begin(), r.end());
    const Block end = bytesOf("<VortaluxLibr");
    snapshots.insert(snapshots.end(), end.begin(), end.end());
    const auto with = [](const Block& before, const Block& file, std::string_view after) {
        Block out = before;
        out.insert(out.end(), file.begin(), file.end());
        out.insert(out.end(), after.begin(), after.end());
        return out;
    };
    const std::string_view nulAndSub("\r\n\0\x1A", 4);
    struct Case {
        const char* what;
        Block file;
        std::size_t records;
        bool library;   // also read as a library (a snapshot list's records may hold any category)
    };
    const std::vector<Case> cases = {
        {"an empty library and LF", with({}, empty, "\n"), 0, true},
        {"an empty library and CR LF", with({}, empty, "\r\n"), 0, true},
        {"a library and CR LF", with({}, library, "\r\n"), 2, true},
        {"a library, a line end, NUL and 0x1A", with({}, library, nulAndSub), 2, true},
        {"text before the start tag", with(bytesOf("Saved on Monday\n"), library, ""), 2, true},
        {"a snapshot list and LF", with({}, snapshots, "\n"), 2, false},
        {"a snapshot list and any text", with(bytesOf("\xEF\xBB\xBF"), snapshots, "\r\nnotes: two leads\r\n"), 2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LibraryFile::Parsed asSnapshots = LibraryFile::parseSnapshots(c.file);
        ASSERT_TRUE(asSnapshots.ok());
        EXPECT_EQ(asSnapshots.recordCount(), c.records);
        if (!c.library)
            continue;
        const LibraryFile::Parsed asLibrary = LibraryFile::parse(c.file);
        ASSERT_TRUE(asLibrary.ok());
        EXPECT_EQ(asLibrary.recordCount(), c.records);
        EXPECT_EQ(asLibrary.header, c.records > 0 ? headerOf(false) : std::string())
            << "the line end is no part of the last category's name";
    }
    // A header cut short is still a damaged library, whatever follows it.
    const Block cutHeader(library.begin(), library.end() - 200);
    EXPECT_EQ(LibraryFile::parse(with({}, cutHeader, "\r\n")).refusal, LibraryFile::Refusal::CutShort);
    // And a byte lost among the records still refuses a snapshot list, a line end after it or not.
    Block lost = snapshots;
    lost.erase(lost.begin() + 13 + 316 + 20);
    EXPECT_EQ(LibraryFile::parseSnapshots(with({}, lost, "\n")).refusal, LibraryFile::Refusal::CutShort);
}

TEST(LibraryFile, RecordBytesThatSpellTheEndTagDoNotEndTheRecords)
{
    Block r = record("TRICKY", 6);
    const std::string_view tag = "<VortaluxLibr";
    std::copy(tag.begin(), tag.end(), r.begin() + 100);
    Library_Class lib;
    lib.AddItem(r, 6);
    lib.AddItem(record("NEXT", 6), 6);
    Library_Class again;
    ASSERT_TRUE(again.file_Load(lib.file_LibCollect()));
    EXPECT_EQ(again.category(6), lib.category(6));
}

TEST(LibraryFile, TagSearchKeepsTheBytesBetweenTheTags)
{
    EXPECT_EQ(LibraryFile::GET_DATA_FROM_BLOCK("AB>", "<AB", bytesOf("xxAB>12345<ABzz")), bytesOf("12345"));
    EXPECT_TRUE(LibraryFile::GET_DATA_FROM_BLOCK("AB>", "<AB", bytesOf("<AB..AB>123")).empty());
    EXPECT_TRUE(LibraryFile::GET_DATA_FROM_BLOCK("AB>", "<AB", bytesOf("AB>123")).empty());
    EXPECT_EQ(LibraryFile::categoryNameIn(headerOf(true), 3), "PAD/AIRY");
    EXPECT_EQ(LibraryFile::categoryNameIn(headerOf(true), 30), "") << "no key follows the last";
}

// ---- persistence through the outside ---------------------------------------

TEST(LibraryPersistence, StartUpLoadsTheSettingsFileAndQuitWritesItBack)
{
    fakes::FakeLibraryHost host;
    Library_Class first;
    first.setHost(&host);
    fillEveryCategory(first);
    ASSERT_TRUE(first.PreSave_Lib());
    const Block written = host.files.at("vx_QvzLib.ini");
    EXPECT_EQ(written, first.file_LibCollect());

    Library_Class second;
    second.setHost(&host);
    second.PreLoad_Lib();
    EXPECT_EQ(second.file_LibCollect(), written);
    EXPECT_TRUE(host.keptAside.empty());
}

TEST(LibraryPersistence, AnEmptiedLibraryIsWrittenEmptyAndStartsEmpty)
{
    fakes::FakeLibraryHost host;
    Library_Class lib;
    lib.setHost(&host);
    lib.AddItem(record("GONE", 0), 0);
    ASSERT_TRUE(lib.PreSave_Lib());
    lib.ClearAll();
    ASSERT_TRUE(lib.PreSave_Lib());
    EXPECT_EQ(host.files.at("vx_QvzLib.ini"), bytesOf("VortaluxLibr><VortaluxLibr"));

    Library_Class next;
    next.setHost(&host);
    next.PreLoad_Lib();
    EXPECT_FALSE(next.hasData());
    EXPECT_TRUE(host.keptAside.empty()) << "an empty library file is a good file";
}

TEST(LibraryPersistence, ARefusedOrUnreadableSettingsFileIsKeptAsideAndTheLibraryStartsEmpty)
{
    Library_Class good;
    good.AddItem(record("X", 0), 0);
    const Block image = good.file_LibCollect();
    Block badCategory = image;
    badCategory[13 + 12] = 99;
    const Block truncated(image.begin(), image.begin() + 200);

    for (const Block& damaged : {badCategory, truncated, bytesOf("not a library at all")}) {
        fakes::FakeLibraryHost host;
        host.files["vx_QvzLib.ini"] = damaged;
        Library_Class lib;
        lib.setHost(&host);
        lib.PreLoad_Lib();
        EXPECT_FALSE(lib.hasData());
        ASSERT_EQ(host.keptAside, std::vector<std::string>{"vx_QvzLib.ini"});
        EXPECT_NE(host.keptAsideWhy[0].find("The library starts empty."), std::string::npos);
    }
    fakes::FakeLibraryHost unreadable;
    unreadable.unreadable.push_back("vx_QvzLib.ini");
    Library_Class lib;
    lib.setHost(&unreadable);
    lib.PreLoad_Lib();
    EXPECT_EQ(unreadable.keptAside, std::vector<std::string>{"vx_QvzLib.ini"});

    fakes::FakeLibraryHost none;
    Library_Class fresh;
    fresh.setHost(&none);
    fresh.PreLoad_Lib();
    EXPECT_TRUE(none.keptAside.empty()) << "no file: nothing to keep aside";
}

TEST(LibraryPersistence, AFailedQuitSaveAnswersFalseAndLeavesTheOldFile)
{
    fakes::FakeLibraryHost host;
    Library_Class lib;
    lib.setHost(&host);
    lib.AddItem(record("OLD", 0), 0);
    lib.PreSave_Lib();
    const Block old = host.files.at("vx_QvzLib.ini");
    lib.AddItem(record("NEW", 0), 0);
    host.failWrites = true;
    EXPECT_FALSE(lib.PreSave_Lib());
    EXPECT_EQ(host.files.at("vx_QvzLib.ini"), old);
}

TEST(LibraryDocuments, SavingAnEmptyLibrarySaysNothingToSaveAndOpensNoDialog)
{
    fakes::FakeLibraryHost host;
    Library_Class lib;
    lib.setHost(&host);
    EXPECT_FALSE(lib.file_Save_Library_As(""));
    EXPECT_EQ(host.user.messages, std::vector<std::string>{"Nothing to save."});
    EXPECT_TRUE(host.saved.empty());

    lib.AddItem(record("DOC", 0), 2);
    EXPECT_TRUE(lib.file_Save_Library_As("My Lib"));
    ASSERT_EQ(host.saved.size(), 1u);
    EXPECT_EQ(host.saved[0].title, "Save Vortalux Program Library");
    EXPECT_EQ(host.saved[0].filter, VX_FileTypes::kVX_Library.filter());
    EXPECT_EQ(host.saved[0].suggested, "My Lib");
    EXPECT_EQ(host.saved[0].bytes, lib.file_LibCollect());
    host.cancelSave = true;
    EXPECT_FALSE(lib.file_Save_Library_As(""));
}

TEST(LibraryDocuments, LoadingADocumentMergesItOrNamesTheRefusedFile)
{
    Library_Class doc;
    doc.AddItem(record("IN", 0), 7);
    Block damaged = doc.file_LibCollect();
    damaged[13 + 12] = 40;

    fakes::FakeLibraryHost host;
    host.opened = {doc.file_LibCollect(), damaged, Library_Class().file_LibCollect(), std::nullopt};
    host.openedName = "broken.vxlib";
    Library_Class lib;
    lib.setHost(&host);
    EXPECT_TRUE(lib.file_Load_Library_As());
    EXPECT_EQ(lib.getCatSize(7), 1);
    EXPECT_EQ(host.openTitles.front(), "Load Vortalux Program Library");

    EXPECT_FALSE(lib.file_Load_Library_As());
    ASSERT_EQ(host.user.messages.size(), 1u);
    EXPECT_NE(host.user.messages[0].find("\"broken.vxlib\""), std::string::npos);
    EXPECT_EQ(lib.getCatSize(7), 1) << "the refused file changed nothing";

    EXPECT_FALSE(lib.file_Load_Library_As());
    EXPECT_EQ(host.user.messages.back(), "Nothing imported.");

    EXPECT_FALSE(lib.file_Load_Library_As()) << "cancelled";
    EXPECT_EQ(host.user.messages.size(), 2u);
}

// ---- transfers ----------------------------------------------------------------

TEST(LibraryTransfers, SendItemAuditionsAWholeRecordOnly)
{
    fakes::FakeLibraryHost host;
    Library_Class lib;
    lib.setHost(&host);
    lib.AddItem(record("HEAR", 0), 3);
    EXPECT_TRUE(lib.SEND_Item(0, 3));
    ASSERT_EQ(host.auditioned.size(), 1u);
    EXPECT_EQ(host.auditioned[0], lib.getItem(0, 3));
    EXPECT_FALSE(lib.SEND_Item(1, 3));
    EXPECT_FALSE(lib.SEND_Item(0, 4));
    EXPECT_EQ(host.auditioned.size(), 1u);
    EXPECT_TRUE(host.sentToEdit.empty());
}

TEST(LibraryTransfers, PasteToEditSendsTheFirstEntry)
{
    fakes::FakeLibraryHost host;
    Library_Class lib;
    lib.setHost(&host);
    EXPECT_FALSE(lib.copy_PasteToEdit());
    VX_Program a, b;
    a.SetData(record("FIRST", 1));
    b.SetData(record("SECOND", 1));
    lib.copy_Add_OneProgram(a, true);
    lib.copy_Add_OneProgram(b, false);
    EXPECT_TRUE(lib.copy_PasteToEdit());
    EXPECT_EQ(host.sentToEdit, std::vector<Block>{a.GetData()});
    EXPECT_EQ(lib.COPY_COUNT(), 2);
    lib.copy_Add_EditProgram();
    EXPECT_EQ(host.copyRequests, 1);
}

namespace {

// Program 151 (150 from 0) has a blank name.
constexpr std::int64_t kNameless = 150;

void nameBank(fakes::FakeLibraryHost& host)
{
    for (std::size_t n = 0; n < host.bankPrograms.size(); ++n)
        host.bankPrograms[n].SetData(record(n == kNameless ? "" : "BANK" + std::to_string(n + 1), 0));
}

std::vector<VX_Program> programs(int count)
{
    std::vector<VX_Program> list(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        list[static_cast<std::size_t>(k)].SetData(record("CLIP" + std::to_string(k), 2, static_cast<std::uint8_t>(k)));
    return list;
}

} // namespace

TEST(LibraryTransfers, PasteToBankAsksThenWritesFromTheFirstSlotUpTo300)
{
    struct Case {
        std::int64_t first;
        int entries;
        std::string question;
        std::vector<std::int64_t> locations;
    };
    const std::vector<Case> cases = {
        {0, 1, "Write to/Replace Program: 001 BANK1 in the Bank?", {0}},
        {10, 3, "Write to/Replace Programs: 011  . . . 013 in the Bank?", {10, 11, 12}},
        {295, 10, "Write to/Replace Programs: 296  . . . 300 in the Bank?", {295, 296, 297, 298, 299}},
        {299, 2, "Write to/Replace Program: 300 BANK300 in the Bank?", {299}},
        {kNameless, 1, "Write to/Replace Program: 151 in the Bank?", {kNameless}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        fakes::FakeLibraryHost host;
        nameBank(host);
        host.user.yesNoAnswers = {true};
        Library_Class lib;
        lib.setHost(&host);
        const std::vector<VX_Program> clip = programs(c.entries);
        lib.copy_Add_Programs(clip, true);
        EXPECT_TRUE(lib.copy_PasteToBank(0, c.first));
        EXPECT_EQ(host.user.yesNoAsked, std::vector<std::string>{c.question});
        ASSERT_EQ(host.writes.size(), 1u);
        EXPECT_EQ(host.writes[0].locations, c.locations);
        for (std::size_t k = 0; k < c.locations.size(); ++k)
            EXPECT_EQ(host.writes[0].records[k], clip[k].GetData());
        EXPECT_EQ(lib.COPY_COUNT(), c.entries) << "the clipboard stays for the next paste";
    }
}

TEST(LibraryTransfers, PasteToBankRefusesWithoutAskingOrWritingWhenThereIsNothingToDo)
{
    fakes::FakeLibraryHost host;
    nameBank(host);
    Library_Class lib;
    lib.setHost(&host);
    EXPECT_FALSE(lib.copy_PasteToBank(0, 5)) << "empty clipboard";
    lib.copy_Add_Programs(programs(2), true);
    EXPECT_FALSE(lib.copy_PasteToBank(0, -1));
    EXPECT_FALSE(lib.copy_PasteToBank(0, 300));
    EXPECT_TRUE(host.user.yesNoAsked.empty());
    EXPECT_FALSE(lib.copy_PasteToBank(0, 5)) << "answered No";
    EXPECT_EQ(host.user.yesNoAsked.size(), 1u);
    EXPECT_TRUE(host.writes.empty());
}

TEST(LibraryTransfers, DragToBankWritesTheDragBufferForProgramAndLibraryDragsOnly)
{
    struct Case {
        std::string text;
        int entries;
        std::int64_t first;
        bool yes;
        std::string question; // empty: nothing asked
        std::vector<std::int64_t> locations;
    };
    const std::vector<Case> cases = {
        {"Obj_Program", 1, 4, true, "Replace: 05 BANK5?", {4}},
        {"Obj_Library", 3, 297, true, "Replace: 298 BANK298...  ...300 BANK300?", {297, 298, 299}},
        {"Obj_Library", 5, 298, true, "Replace: 299 BANK299...  ...300 BANK300?", {298, 299}},
        {"Obj_Program", 2, 0, false, "Replace: 01 BANK1...  ...02 BANK2?", {}},
        {"Obj_Bank", 2, 0, true, "", {}},
        {"drag bank prg", 1, 0, true, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + c.question);
        fakes::FakeLibraryHost host;
        nameBank(host);
        host.user.yesNoAnswers = {c.yes};
        Library_Class lib;
        lib.setHost(&host);
        lib.drag_Add_Programs(programs(c.entries), true);
        EXPECT_EQ(lib.drag_ToBankProgram(c.text, 0, c.first), !c.locations.empty());
        EXPECT_EQ(host.user.yesNoAsked, c.question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question});
        if (c.locations.empty()) {
            EXPECT_TRUE(host.writes.empty());
            EXPECT_EQ(lib.DRAG_COUNT(), c.entries) << "nothing written: the buffer stays";
        } else {
            ASSERT_EQ(host.writes.size(), 1u);
            EXPECT_EQ(host.writes[0].locations, c.locations);
            EXPECT_EQ(lib.DRAG_COUNT(), 0);
        }
    }
}

TEST(LibraryTransfers, WithoutAHostNothingIsSentOrWritten)
{
    Library_Class lib;
    lib.AddItem(record("X", 0), 0);
    lib.copy_Add_Programs(programs(1), true);
    EXPECT_FALSE(lib.SEND_Item(0, 0));
    EXPECT_FALSE(lib.copy_PasteToEdit());
    EXPECT_FALSE(lib.copy_PasteToBank(0, 0));
    EXPECT_FALSE(lib.file_Save_Library_As(""));
    EXPECT_FALSE(lib.PreSave_Lib());
    lib.PreLoad_Lib();
    EXPECT_EQ(lib.getCatSize(0), 1);
}
