// The phantom banks in the program as main() builds it: the collection
// loaded from the settings folder at start-up and written back at quit, a
// damaged file kept aside, a failing save keeping the old file; a bank sent
// to the simulated synthesizer through the program's transmit queue.

#include "PhantomTestKit.h"

#include "generators/GeneticsWindow.h"
#include "lists/List_Program_Class.h"
#include "midi/TransmitWindow.h"
#include "phantom/PhantomBanks.h"
#include "support/FileSizeLimit.h"
#include "support/WindowRig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace vx {
namespace {

using namespace phantomtest;
using wiringtest::Outside;

const std::string kCollectionFile(PhantomClass::kFileName);

Block phantomFileBytes(const QString& path)
{
    return readWholeFile(path).value_or(Block{});
}

bool writePhantomFile(const QString& path, const Block& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// The banks and the marker, without name lines.
Block phantomFileOf(const std::vector<Block>& banks)
{
    Block file;
    for (const Block& bank : banks)
        file.insert(file.end(), bank.begin(), bank.end());
    const std::string_view marker = PhantomBanks::kMarker;
    file.insert(file.end(), marker.begin(), marker.end());
    return file;
}

// One run of the program: start, the work, quit answered Yes.
template <typename Work>
void runPhantomProgram(Outside& outside, Work&& work)
{
    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    work(*app);
    outside.messages.yesNoAnswers = {true};
    ASSERT_FALSE(app->QuitApp());
}

TEST(PhantomRuns, TheCollectionOfOneRunIsTheCollectionOfTheNextAndAnEmptiedOneStaysEmpty)
{
    Outside outside;
    Block image;
    runPhantomProgram(outside, [&](VortaluxApp& app) {
        PhantomClass& phantom = app.state().lists.PhC;
        ASSERT_EQ(phantom.bankCount(), 1);
        EXPECT_EQ(phantom.BANK_NAME[0], "INITIAL PROGRAMS");
        phantom.add_Bank(phantomBank(1), "Leads");
        phantom.add_Bank(phantomBank(2), "Pads");
        image = phantom.image();
    });
    EXPECT_EQ(phantomFileBytes(outside.settingsFile(kCollectionFile)), image);

    runPhantomProgram(outside, [&](VortaluxApp& app) {
        PhantomClass& phantom = app.state().lists.PhC;
        EXPECT_EQ(phantom.image(), image) << "loaded byte for byte";
        while (phantom.bankCount() > 0) {
            phantom.DATA.pop_back();
            phantom.BANK_NAME.pop_back();
            --phantom.uCount;
        }
    });
    runPhantomProgram(outside, [&](VortaluxApp& app) {
        EXPECT_EQ(app.state().lists.PhC.bankCount(), 0) << "the emptied collection stayed empty";
    });
    EXPECT_TRUE(outside.failures.paths.empty());
    EXPECT_TRUE(outside.messages.messages.empty());
}

TEST(PhantomRuns, ADamagedCollectionFileIsKeptAsideAtStartUpAndNamed)
{
    Block noMarker = PhantomBanks::collectionImage(std::vector<Block>{phantomBank(3)}, std::vector<std::string>{"X"});
    noMarker.resize(31600 + 5);
    const std::string foreign = "[settings]\nsomething=else\n";
    // A program named "endofbanks" opens the second bank: these once loaded
    // as the first bank alone, and the quit wrote that one bank back.
    const Block twoBanks = phantomFileOf({phantomBank(1), phantomBankStartingWithTheMarker(2)});
    Block cutInMarker(twoBanks.begin(), twoBanks.begin() + 2 * 31600 + 6);
    Block controlByteName = twoBanks;
    const std::string names = "ONE\r\nT\x01WO\r\n";
    controlByteName.insert(controlByteName.end(), names.begin(), names.end());
    // The marker at every bank boundary among name lines, one control byte
    // at the end: once read as an empty collection, and saved so at quit.
    Block crafted(3 * 31600 + 40, 'n');
    for (std::size_t at = 0; at < crafted.size(); at += 31600)
        std::copy(PhantomBanks::kMarker.begin(), PhantomBanks::kMarker.end(), crafted.begin() + std::ptrdiff_t(at));
    crafted.back() = 0x02;
    struct Case {
        const char* what;
        Block bytes;
        const char* reason;   // the notice says why
    };
    const char* const notACollection = "It is not a bank collection, or it is damaged.";
    for (const Case& c : {Case{"markers everywhere, name text spoiled", crafted, notACollection},
                          Case{"marker cut", noMarker, "It is cut short."},
                          Case{"foreign", Block(foreign.begin(), foreign.end()), notACollection},
                          Case{"empty", Block{}, "It is empty, or it could not be read."},
                          Case{"cut inside its marker", cutInMarker, "It is cut short."},
                          Case{"a control byte in a name", controlByteName, notACollection}}) {
        SCOPED_TRACE(c.what);
        Outside outside;
        QDir().mkpath(outside.settingsFolder());
        ASSERT_TRUE(writePhantomFile(outside.settingsFile(kCollectionFile), c.bytes));
        runPhantomProgram(outside, [&](VortaluxApp& app) {
            PhantomClass& phantom = app.state().lists.PhC;
            ASSERT_EQ(phantom.bankCount(), 1);
            EXPECT_EQ(phantom.BANK_NAME[0], "INITIAL PROGRAMS");
            ASSERT_EQ(outside.messages.messages.size(), 1u);
            const std::string& notice = outside.messages.messages[0];
            EXPECT_NE(notice.find("vxphantombanks.dat.unreadable"), std::string::npos) << notice;
            EXPECT_NE(notice.find(std::string(c.reason) + " The phantom banks start with one bank"), std::string::npos)
                << notice;
        });
        EXPECT_EQ(phantomFileBytes(outside.settingsFile("vxphantombanks.dat.unreadable")), c.bytes)
            << "kept as it was";
    }
}

TEST(PhantomRuns, AGoodCollectionLoadsWholeAndTheQuitNeverShrinksIt)
{
    const std::vector<Block> banks{phantomBank(1), phantomBankStartingWithTheMarker(2),
                                   phantomBankStartingWithTheMarker(3)};
    struct Case {
        const char* what;
        std::string nameLines;
        std::vector<std::string> names;
        std::size_t padding = 0;   // ignored bytes after the last line end, not written back
    };
    const Case cases[] = {
        {"the last name line without its line end", "ONE\r\nTWO\r\nTHREE", {"ONE", "TWO", "BANK 3"}},
        {"every line ended", "ONE\r\nTWO\r\nTHREE\r\n", {"ONE", "TWO", "THREE"}},
        {"names holding a lone LF", "O\nNE\r\n\n\r\nTHREE\r\n", {"O\nNE", "\n", "THREE"}},
        {"no names", "", {"BANK 1", "BANK 2", "BANK 3"}},
        {"accented letters and a TAB", "Cr\xE8me\r\n\xC9t\xE9\tB\r\nTHREE\r\n", {"Cr\xE8me", "\xC9t\xE9\tB", "THREE"}},
        {"a line end and padding after the last name", std::string("ONE\r\nTWO\r\nTHREE\r\n\n\x1A\0", 20),
         {"ONE", "TWO", "THREE"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outside outside;
        QDir().mkpath(outside.settingsFolder());
        Block file = phantomFileOf(banks);
        file.insert(file.end(), c.nameLines.begin(), c.nameLines.end());
        ASSERT_TRUE(writePhantomFile(outside.settingsFile(kCollectionFile), file));
        runPhantomProgram(outside, [&](VortaluxApp& app) {
            const PhantomClass& phantom = app.state().lists.PhC;
            EXPECT_EQ(phantom.DATA, banks);
            EXPECT_EQ(phantom.BANK_NAME, c.names);
            EXPECT_TRUE(outside.messages.messages.empty());
        });
        const Block written = phantomFileBytes(outside.settingsFile(kCollectionFile));
        EXPECT_GE(written.size() + c.padding, file.size()) << "the quit never shrinks a good file";
        EXPECT_EQ(written, PhantomBanks::collectionImage(banks, c.names));
        EXPECT_FALSE(QFile::exists(outside.settingsFile("vxphantombanks.dat.unreadable")));
    }
}

TEST(PhantomRuns, AFailingSaveAtQuitKeepsTheOldFileAndNamesIt)
{
    Outside outside;
    runPhantomProgram(outside, [&](VortaluxApp&) {});
    const Block old = phantomFileBytes(outside.settingsFile(kCollectionFile));
    ASSERT_EQ(old.size(), 31600u + 28u);

    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    for (int k = 0; k < 5; ++k)
        app->state().lists.PhC.add_Bank(phantomBank(k), "more");
    outside.messages.yesNoAnswers = {true};
    {
        fakes::FileSizeLimit diskFull(old.size() + 100);
        EXPECT_FALSE(app->QuitApp());
    }
    EXPECT_EQ(phantomFileBytes(outside.settingsFile(kCollectionFile)), old);
    const std::string path = outside.settingsFile(kCollectionFile).toStdString();
    EXPECT_NE(std::find(outside.failures.paths.begin(), outside.failures.paths.end(), path),
              outside.failures.paths.end());
}

struct PhantomSend : ::testing::Test {
    sim::WindowRig rig;
    FakePhantomList bankList;
    FakePhantomList progList;

    PhantomClass& phantom() { return rig.state().lists.PhC; }
    void SetUp() override
    {
        phantom().ACTIVE = true;
        phantom().add_Bank(phantomBank(4), "To send");
        phantom().populate(&bankList, &progList);
        bankList.selectRow(1);
        phantom().Select_Bank();
    }
};

TEST_F(PhantomSend, ABankSentArrivesWholeOneProgramPerAcknowledgement)
{
    SimSynth& synth = rig.synth();
    synth.options.noReply = true;   // the test acknowledges by hand
    synth.storedOrder.clear();
    phantom().menu_MIDIDumpBanktoBank(1);
    M_TRN* window = rig.app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(synth.storedOrder.empty()) << "nothing before Start";
    window->StartCom->click();
    ASSERT_TRUE(sim::processUntil([&] { return synth.storedOrder.size() == 1; }));
    for (std::size_t k = 1; k < 100; ++k) {
        if (k == 1 || k == 50 || k == 99)
            rig.settle();   // time for a dump that would come unasked
        ASSERT_EQ(synth.storedOrder.size(), k) << "no dump without its acknowledgement";
        synth.sendRaw(synth.acknowledgement());
        ASSERT_TRUE(sim::processUntil([&] { return synth.storedOrder.size() == k + 1; }));
    }
    synth.sendRaw(synth.acknowledgement());
    rig.settle();
    ASSERT_EQ(synth.storedOrder.size(), 100u);
    for (int s = 0; s < 100; ++s) {
        EXPECT_EQ(synth.storedOrder[static_cast<std::size_t>(s)], 100 + s);
        EXPECT_EQ(synth.programs[static_cast<std::size_t>(100 + s)].Data, phantomRecord(4, s)) << s;
        EXPECT_EQ(rig.state().bank.EVL_PROG[static_cast<std::size_t>(100 + s)].Data, phantomRecord(4, s));
    }
    EXPECT_EQ(rig.app->transfers().transmitWindows->window(), nullptr) << "the run ended";
}

TEST_F(PhantomSend, AnIncompleteBankIsRefusedBeforeAnythingIsSent)
{
    SimSynth& synth = rig.synth();
    synth.storedOrder.clear();
    const auto before = rig.state().bank.EVL_PROG;
    phantom().PHAN_P[40].SetData(Block(100, 0));
    rig.outside.messages.messages.clear();
    phantom().menu_MIDIDumpBanktoBank(0);
    rig.settle();
    EXPECT_EQ(rig.outside.messages.messages, std::vector<std::string>{"Program Bank not complete!"});
    EXPECT_EQ(rig.app->transfers().transmitWindows->window(), nullptr) << "no transmit window";
    EXPECT_FALSE(rig.app->transfers().queue->Active) << "nothing queued";
    EXPECT_TRUE(synth.storedOrder.empty());
    EXPECT_EQ(rig.state().bank.EVL_PROG, before) << "the bank mirror is untouched";
}

TEST_F(PhantomSend, TheGeneticsKeptChildrenBecomeBanksOnlyWhileItsWindowIsOpen)
{
    const std::int64_t before = phantom().bankCount();
    phantom().menu_LoadFromGeneticsTopOffSpring();
    EXPECT_EQ(phantom().bankCount(), before) << "the closed window is not opened for it";

    ASSERT_TRUE(rig.registry().showWindow(FeatureWindow::ProgramGenetics));
    auto* genetics = rig.registry().kept<GeneticsWindows>();
    ASSERT_NE(genetics, nullptr);
    SndGen_Win* window = genetics->window();
    ASSERT_NE(window, nullptr);
    for (int k = 0; k < 3; ++k) {
        VX_Program child;
        child.SetData(phantomRecord(6, k));
        ASSERT_TRUE(window->Prg_TOP->addProgram(child, k == 0));
    }
    phantom().menu_LoadFromGeneticsTopOffSpring();
    ASSERT_EQ(phantom().bankCount(), before + 1);
    EXPECT_EQ(phantom().BANK_NAME.back(), "Top Offspring 1");
    EXPECT_EQ(phantom().get_prgData(before, 2), phantomRecord(6, 2));
    EXPECT_EQ(phantom().PHAN_P[3].trimName(), "Init Program");
}

TEST_F(PhantomSend, ASlotSentToTheEditorBecomesTheEditProgramAndReachesTheSynthesizer)
{
    progList.selectRow(12);
    phantom().Send_and_edit();
    rig.settle();
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, phantomRecord(4, 12));
    EXPECT_EQ(rig.synth().editBuffer.Data, phantomRecord(4, 12));
    EXPECT_TRUE(rig.editor().isVisible());
}

} // namespace
} // namespace vx
