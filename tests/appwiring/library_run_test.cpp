// The library in the program as main() builds it: loaded from the settings
// folder at start-up, written back at quit (through the program's own quit),
// a damaged file kept aside, a failed save keeping the old file; auditions
// and writes into the bank over the simulated synthesizer.

#include "support/WindowRig.h"

#include "library/LibraryFile.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramRuns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vx {
namespace {

using wiringtest::Outside;

constexpr std::string_view kLibraryFile = "vx_QvzLib.ini";

Block record(int seed, std::uint8_t category)
{
    VX_Program p;
    p.SetData(SimSynth::makeRecord(seed));
    p.SetName("LIB " + std::to_string(seed));
    Block r = p.GetData();
    r[12] = category;
    return r;
}

void fillEveryCategory(Library_Class& lib)
{
    for (std::int64_t c = 0; c < Library_Class::kCategories; ++c)
        for (int k = 0; k < 2; ++k)
            lib.AddItem(record(static_cast<int>(c * 2 + k), 0), c);
}

TEST(LibraryRuns, TheLibraryOfOneRunIsTheLibraryOfTheNextAndAnEmptiedOneStaysEmpty)
{
    Outside outside;
    Block image;
    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        EXPECT_FALSE(app.state().lists.PLIB.hasData());
        fillEveryCategory(app.state().lists.PLIB);
        image = app.state().lists.PLIB.file_LibCollect();
    });
    EXPECT_EQ(sim::fileBytes(outside.settingsFile(kLibraryFile)), image);

    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        Library_Class& lib = app.state().lists.PLIB;
        EXPECT_EQ(lib.file_LibCollect(), image) << "loaded byte for byte";
        lib.ClearAll();
    });
    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        EXPECT_FALSE(app.state().lists.PLIB.hasData()) << "the emptied library stayed empty";
    });
    EXPECT_TRUE(outside.failures.paths.empty());
    EXPECT_TRUE(outside.messages.messages.empty());
}

TEST(LibraryRuns, ADamagedLibraryFileIsKeptAsideAtStartUpAndNamed)
{
    Library_Class good;
    fillEveryCategory(good);
    const Block image = good.file_LibCollect();
    Block badCategory = image;
    badCategory[13 + 5 * kRecordSize + 12] = 31;
    const Block cut(image.begin(), image.begin() + 13 + 3 * static_cast<std::ptrdiff_t>(kRecordSize) + 7);
    const std::string foreign = "[settings]\nsomething=else\n";

    struct Case {
        const char* what;
        Block bytes;
    };
    for (const Case& c : {Case{"category byte above 30", badCategory}, Case{"cut short", cut},
                          Case{"foreign", Block(foreign.begin(), foreign.end())}}) {
        SCOPED_TRACE(c.what);
        Outside outside;
        QDir().mkpath(outside.settingsFolder());
        ASSERT_TRUE(sim::writeFileBytes(outside.settingsFile(kLibraryFile), c.bytes));
        sim::runProgramOnce(outside, [&](VortaluxApp& app) {
            EXPECT_FALSE(app.state().lists.PLIB.hasData()) << "nothing of it was taken";
            ASSERT_EQ(outside.messages.messages.size(), 1u);
            const std::string& notice = outside.messages.messages[0];
            EXPECT_NE(notice.find("\"vx_QvzLib.ini\""), std::string::npos) << notice;
            EXPECT_NE(notice.find("vx_QvzLib.ini.unreadable"), std::string::npos) << notice;
        });
        EXPECT_EQ(sim::fileBytes(outside.settingsFile("vx_QvzLib.ini.unreadable")), c.bytes) << "kept as it was";
        EXPECT_EQ(sim::fileBytes(outside.settingsFile(kLibraryFile)), Library_Class().file_LibCollect());
    }
}

TEST(LibraryRuns, AFailingSaveAtQuitKeepsTheOldFileAndNamesIt)
{
    Outside outside;
    sim::runProgramOnce(outside, [&](VortaluxApp& app) { app.state().lists.PLIB.AddItem(record(1, 0), 0); });
    const Block old = sim::fileBytes(outside.settingsFile(kLibraryFile));
    ASSERT_FALSE(old.empty());

    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    fillEveryCategory(app->state().lists.PLIB);
    outside.messages.yesNoAnswers = {true};
    {
        // Room for less than the new library (and the bank file).
        fakes::FileSizeLimit diskFull(old.size() + 100);
        EXPECT_FALSE(app->QuitApp());
    }
    EXPECT_EQ(sim::fileBytes(outside.settingsFile(kLibraryFile)), old);
    const std::string path = outside.settingsFile(kLibraryFile).toStdString();
    EXPECT_NE(std::find(outside.failures.paths.begin(), outside.failures.paths.end(), path),
              outside.failures.paths.end());
}

// ---- with the synthesizer ---------------------------------------------------

struct LibraryOnLine : ::testing::Test {
    sim::WindowRig rig;
    Library_Class& lib() { return rig.state().lists.PLIB; }
    std::vector<Block> bankMirror()
    {
        std::vector<Block> bank;
        for (std::size_t n = 0; n < 300; ++n)
            bank.push_back(rig.state().bank.EVL_PROG[n].GetData());
        return bank;
    }
};

TEST_F(LibraryOnLine, AuditioningALibraryRecordSendsTheEditBufferDumpAndNothingElse)
{
    ASSERT_TRUE(rig.online);
    lib().AddItem(record(40, 0), 5);
    lib().AddItem(record(41, 0), 5);
    const Block library = lib().file_LibCollect();
    const std::vector<Block> bank = bankMirror();
    rig.synth().heardMessages.clear();
    rig.synth().counters = {};

    ASSERT_TRUE(lib().SEND_Item(1, 5));
    rig.settle();

    VX_Program sent;
    sent.SetData(lib().getItem(1, 5));
    const std::vector<std::vector<std::uint8_t>> expected = {sent.Format_Program_EDIT(rig.state().synth.MIDI_CH)};
    EXPECT_EQ(rig.synth().heardMessages, expected);
    EXPECT_EQ(rig.synth().counters.paramChanges, 0);
    EXPECT_EQ(rig.synth().counters.programChanges, 0);
    EXPECT_EQ(rig.synth().editBuffer.GetData(), lib().getItem(1, 5));
    EXPECT_EQ(lib().file_LibCollect(), library);
    EXPECT_EQ(bankMirror(), bank);
}

TEST_F(LibraryOnLine, PastingTheClipboardIntoTheBankWritesOneProgramPerAcknowledgement)
{
    ASSERT_TRUE(rig.online);
    for (int k = 0; k < 3; ++k)
        lib().AddItem(record(60 + k, 0), 2);
    const std::int64_t rows[] = {0, 1, 2};
    lib().copy_Add_ProgramsFromLib(rows, 2, true);
    SimSynth& synth = rig.synth();
    synth.options.holdAcknowledgements = true;
    synth.storedOrder.clear();

    rig.outside.messages.yesNoAnswers = {true};
    ASSERT_TRUE(lib().copy_PasteToBank(0, 20));
    EXPECT_EQ(rig.outside.messages.yesNoAsked.back(), "Write to/Replace Programs: 021  . . . 023 in the Bank?");
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(rig.state().bank.EVL_PROG[20 + k].GetData(), lib().getItem(static_cast<std::int64_t>(k), 2))
            << "the lists show the write at once";
    rig.settle();
    EXPECT_EQ(synth.storedOrder, std::vector<int>{20}) << "one program until it is acknowledged";
    for (int released = 1; released < 3; ++released) {
        synth.releaseAcknowledgements(1);
        rig.settle();
        EXPECT_EQ(synth.storedOrder.size(), static_cast<std::size_t>(released + 1));
    }
    synth.options.holdAcknowledgements = false;
    synth.releaseAcknowledgements();
    rig.settle();
    EXPECT_EQ(synth.storedOrder, (std::vector<int>{20, 21, 22}));
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(synth.programs[20 + k].GetData(), lib().getItem(static_cast<std::int64_t>(k), 2));
    EXPECT_EQ(lib().COPY_COUNT(), 3);
}

TEST_F(LibraryOnLine, DraggingLibraryProgramsOntoTheBankWritesThemThroughTheQueue)
{
    ASSERT_TRUE(rig.online);
    std::vector<VX_Program> dragged(2);
    dragged[0].SetData(record(80, 1));
    dragged[1].SetData(record(81, 1));
    lib().drag_Add_Programs(dragged, true);
    rig.synth().storedOrder.clear();
    rig.outside.messages.yesNoAnswers = {true};
    ASSERT_TRUE(lib().drag_ToBankProgram(kDragObjLibrary, 0, 298));
    rig.settle();
    EXPECT_EQ(rig.synth().storedOrder, (std::vector<int>{298, 299}));
    EXPECT_EQ(rig.synth().programs[299].GetData(), dragged[1].GetData());
    EXPECT_EQ(lib().DRAG_COUNT(), 0);
}

} // namespace
} // namespace vx
