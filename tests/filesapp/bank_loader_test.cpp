#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "FilesAppFakes.h"
#include "files/FileManager.h"
#include "files/ProgramFiles.h"
#include "files/PstLoader.h"
#include "files/TaggedData.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"
#include "support/WindowRig.h"

#include "editor/EditX.h"
#include "editor/IntroCon.h"
#include "midi/TransmitWindow.h"

using namespace vx;
namespace ft = vx::filestest;

namespace {

// The whole MIDI side over the simulated synthesizer, a file manager whose
// Bank Loader stays open, and a folder for the files.
class BankLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::ensureApp();
        ASSERT_TRUE(dir.isValid());
        rig = std::make_unique<sim::SimRig>();
        rig->synth.fillDistinctPrograms();
        files = std::make_unique<File_Manager>(rig->app, FileManagerServices{});
        // The program's own Bank Loader, shown without a nested loop, so the
        // test can press its buttons.
        loader = std::make_unique<BankLoaderWindows>(
            rig->app, rig->app.lists, files->OBJ_P,
            BankLoaderServices{rig->engine->programOutput(), rig->queue}, rig->runner);
        FileManagerServices services;
        services.dialogs = &dialogs;
        services.bankLoader = loader.get();
        services.sender = &rig->engine->sysexSender();
        services.display = &rig->engine->display();
        files->setServices(services);
        sim::drainEvents();
        heardBefore = rig->synth.heardMessages.size();
    }

    // Writes a file holding the records (as dumps of the given range when
    // dumpsFrom >= 0, else tagged) and loads it through the file manager.
    std::vector<Block> loadFile(bool allData, std::uint32_t seed, bool tagged)
    {
        const auto source = ft::makeBank(seed);
        const int count = allData ? 300 : 100;
        Block content = tagged ? QXR_FileL_Module::File_Collect_Programs(source, 0, count - 1)
                               : QXR_FileL_Module::Collect_Programs_Syx(source, 0, count - 1, 0);
        const QString file = dir.filePath(allData ? "all.vxdat" : "bank.vxubn");
        EXPECT_TRUE(ft::writeFile(file, content));
        dialogs.answerWith(file);
        EXPECT_TRUE(allData ? files->Load_All_Data_As() : files->Load_User_Bank_As());
        return ft::recordsOf(source, 0, count - 1);
    }

    PstLoader& window() { return *loader->window(); }
    std::size_t heardSinceSetUp() const { return rig->synth.heardMessages.size() - heardBefore; }

    // Presses Start on the transmit window and turns the loop until the run ends.
    void runTransfer(std::size_t programs)
    {
        M_TRN* trn = rig->transmitWindows->window();
        ASSERT_NE(trn, nullptr) << "the transmit window opened";
        trn->StartCom_Click();
        ASSERT_TRUE(sim::processUntil([&] { return rig->synth.storedOrder.size() >= programs && !rig->queue->isActive(); },
                                      20000));
        sim::drainEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<sim::SimRig> rig;
    fakes::FakeFileDialogs dialogs;
    std::unique_ptr<File_Manager> files;
    std::unique_ptr<BankLoaderWindows> loader;
    std::size_t heardBefore = 0;
};

TEST_F(BankLoaderTest, AllDataFileIsListedWithItsButtons)
{
    loadFile(true, 1, false);
    PstLoader& w = window();
    EXPECT_EQ(w.windowTitle(), "Bank Loader");
    EXPECT_EQ(w.size(), QSize(549, 344));
    EXPECT_EQ(w.minimumSize(), QSize(549, 254));
    EXPECT_EQ(w.LoadType, 556);
    ASSERT_EQ(w.LDbank->topLevelItemCount(), 300);
    EXPECT_EQ(w.LDbank->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(w.LDbank->topLevelItem(299)->text(0), "300");
    EXPECT_EQ(w.LDbank->topLevelItem(4)->text(1), "PROG 004    ");
    EXPECT_EQ(w.LDbank->topLevelItem(4)->text(2), "STRINGS") << "category 4 of the first model";
    EXPECT_EQ(w.LDbank->headerItem()->text(1), "Program");
    EXPECT_TRUE(w.ButAllL->isVisible());
    EXPECT_TRUE(w.ButAllLT->isVisible());
    EXPECT_TRUE(w.ButClose->isVisible());
    EXPECT_TRUE(w.ButClose->isDefault());
    for (QPushButton* b : w.PushA)
        EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(w.PushC->isVisible());
    EXPECT_FALSE(w.PushS->isVisible());
    EXPECT_FALSE(w.grab().isNull());
}

TEST_F(BankLoaderTest, UserBankIsListedWithTheRangeButtons)
{
    loadFile(false, 2, true);
    PstLoader& w = window();
    EXPECT_EQ(w.LoadType, 555);
    EXPECT_EQ(w.LDbank->topLevelItemCount(), 100);
    EXPECT_EQ(w.PushA[2]->text(), "Load to:   201 - 300");
    for (QPushButton* b : w.PushA)
        EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(w.ButAllL->isVisible());
    EXPECT_FALSE(w.ButAllLT->isVisible());
}

TEST_F(BankLoaderTest, RowPopUpCopyAndSend)
{
    loadFile(false, 3, false);
    files->OBJ_P[6].SetName("Bright Pad  ");
    files->OBJ_P[9].SetName("  Other");
    window().prepare(555, 0, 99);
    PstLoader& w = window();
    EXPECT_FALSE(w.PopUp(6));
    EXPECT_EQ(w.PushC->text(), "Copy: 007  Bright Pad");
    EXPECT_EQ(w.PushS->text(), "Send: 007  Bright Pad");
    EXPECT_EQ(w.LDbank->topLevelItem(6)->text(1), "Bright Pad  ") << "the cell keeps the blanks";
    EXPECT_TRUE(w.PushC->isVisible());
    EXPECT_TRUE(w.PushS->isVisible());
    EXPECT_EQ(w.PushS->toolTip(), "Send to Edit Buffer");

    w.PushC_Action();
    w.PopUp(9);
    w.PushC_Action();
    ASSERT_EQ(rig->app.lists.PLIB.COPY_COUNT(), 1);
    EXPECT_EQ(rig->app.lists.PLIB.COPY[0].GetData(), files->OBJ_P[9].GetData()) << "only the second program";
    EXPECT_EQ(rig->app.bank.COPY_PROG_COUNT, 0) << "the editor's copy buffer is another clipboard";

    w.PushS_Action();
    EXPECT_EQ(rig->app.editor.EVL_EDIT.GetData(), files->OBJ_P[9].GetData());
    ASSERT_TRUE(sim::processUntil([&] { return rig->synth.counters.editDumps == 1; }));
    EXPECT_EQ(rig->synth.editBuffer.GetData(), files->OBJ_P[9].GetData());
    EXPECT_TRUE(w.isVisible()) << "Copy and Send leave the window open";

    // A contextual click beyond the hundredth row offers nothing.
    window().prepare(556, 0, 299);
    EXPECT_FALSE(window().PopUp(150));
    EXPECT_EQ(window().toSend, 9);
}

TEST_F(BankLoaderTest, ContextualClickOnlyOnTheProgramColumn)
{
    loadFile(false, 4, false);
    PstLoader& w = window();
    w.resize(549, 344);
    sim::drainEvents();
    const QRect nameCell = w.LDbank->visualRect(w.LDbank->model()->index(2, 1));
    const QRect numberCell = w.LDbank->visualRect(w.LDbank->model()->index(3, 0));
    emit w.LDbank->customContextMenuRequested(numberCell.center());
    EXPECT_FALSE(w.PushC->isVisible());
    emit w.LDbank->customContextMenuRequested(nameCell.center());
    EXPECT_TRUE(w.PushC->isVisible());
    EXPECT_EQ(w.toSend, 2);
}

TEST_F(BankLoaderTest, LoadCopiesIntoTheBankMirrorAndSendsNothing)
{
    const auto records = loadFile(true, 5, false);
    PstLoader& w = window();
    w.ButAllL_Action();
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(rig->app.bank.EVL_PROG[n].GetData(), records[n]) << n;
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(loader->window(), nullptr) << "closed";
    sim::drainEvents();
    EXPECT_EQ(heardSinceSetUp(), 0u);
}

TEST_F(BankLoaderTest, ClosingWithoutAChoiceChangesNothing)
{
    const auto before = rig->app.bank.EVL_PROG;
    loadFile(true, 6, false);
    PstLoader& w = window();
    w.ButClose->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(loader->window(), nullptr) << "closed";
    EXPECT_EQ(rig->app.bank.EVL_PROG, before);
    sim::drainEvents();
    EXPECT_EQ(heardSinceSetUp(), 0u);
}

TEST_F(BankLoaderTest, InvalidProgramsAreLeftOutOfTheQueue)
{
    loadFile(false, 7, false);
    files->OBJ_P[3].SetData(Block(10, 1));
    files->OBJ_P[50].Data.reset();
    window().PushA_Action(1);
    const DUMP_Class& q = *rig->queue;
    EXPECT_EQ(q.DEST(0), 100);
    EXPECT_EQ(q.DEST(3), 104) << "slots stay consecutive past an invalid program";
    EXPECT_EQ(q.DRAG(3)->GetData(), files->OBJ_P[4].GetData());
    EXPECT_EQ(q.DEST(49), 151);
    EXPECT_EQ(q.DEST(97), 199);
    EXPECT_TRUE(window().isVisible()) << "the range buttons leave the Bank Loader open";

    runTransfer(98);
    EXPECT_EQ(rig->synth.storedOrder.size(), 98u);
    EXPECT_EQ(std::count(rig->synth.storedOrder.begin(), rig->synth.storedOrder.end(), 103), 0);
    EXPECT_EQ(std::count(rig->synth.storedOrder.begin(), rig->synth.storedOrder.end(), 150), 0);
}

TEST_F(BankLoaderTest, NothingValidOpensNoTransmitWindow)
{
    loadFile(false, 8, false);
    for (std::size_t k = 0; k < 100; ++k)
        files->OBJ_P[k].SetData({});
    const int shown = rig->runner.shown; // the Bank Loader itself
    window().PushA_Action(0);
    EXPECT_EQ(rig->transmitWindows->window(), nullptr);
    EXPECT_EQ(rig->runner.shown, shown);
}

TEST_F(BankLoaderTest, ResizingMovesCloseAndTheList)
{
    loadFile(false, 9, false);
    PstLoader& w = window();
    w.resize(549, 254);
    EXPECT_EQ(w.LDbank->height(), 210);
    EXPECT_EQ(w.ButClose->y(), 214);
    w.resize(700, 344);
    EXPECT_EQ(w.LDbank->height(), 300);
    EXPECT_EQ(w.ButClose->y(), 304);
    EXPECT_EQ(w.ButClose->x(), 409) << "the buttons stay to the right of the list";
}

TEST_F(BankLoaderTest, HeaderPressKeepsTheOrder)
{
    loadFile(true, 10, false);
    PstLoader& w = window();
    emit w.LDbank->header()->sectionClicked(1);
    EXPECT_EQ(w.LDbank->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(w.LDbank->topLevelItem(299)->text(0), "300");
}

// --- End to end: a file through the Bank Loader into the synthesizer ---------

TEST_F(BankLoaderTest, UserBankTransmittedLeavesTheSynthesizerHoldingTheFile)
{
    const auto records = loadFile(false, 11, false);
    const auto before = rig->synth.programs;
    window().PushA_Action(2);
    runTransfer(100);
    ASSERT_EQ(rig->synth.storedOrder.size(), 100u);
    for (std::size_t k = 0; k < 100; ++k) {
        ASSERT_EQ(rig->synth.storedOrder[k], static_cast<int>(200 + k));
        ASSERT_EQ(rig->synth.programs[200 + k].GetData(), records[k]) << k;
        ASSERT_EQ(rig->app.bank.EVL_PROG[200 + k].GetData(), records[k]) << "and the bank mirror " << k;
    }
    for (std::size_t n = 0; n < 200; ++n)
        ASSERT_EQ(rig->synth.programs[n], before[n]) << "other banks untouched " << n;
    EXPECT_TRUE(window().isVisible());

    // The same programs to another bank from the window still open.
    window().PushA_Action(0);
    runTransfer(200);
    for (std::size_t k = 0; k < 100; ++k)
        ASSERT_EQ(rig->synth.programs[k].GetData(), records[k]) << k;
}

TEST_F(BankLoaderTest, AllDataLoadedAndTransmittedLeavesTheSynthesizerHoldingTheFile)
{
    const auto records = loadFile(true, 12, true);
    PstLoader& w = window();
    w.ButAllLT_Action();
    EXPECT_FALSE(w.isVisible()) << "the Bank Loader closes";
    runTransfer(300);
    ASSERT_EQ(rig->synth.storedOrder.size(), 300u);
    for (std::size_t n = 0; n < 300; ++n) {
        ASSERT_EQ(rig->synth.programs[n].GetData(), records[n]) << n;
        ASSERT_EQ(rig->app.bank.EVL_PROG[n].GetData(), records[n]) << n;
    }
}

TEST_F(BankLoaderTest, ARefusedFileSendsNothing)
{
    const QString file = dir.filePath("bad.vxubn");
    Block bad = QXR_FileL_Module::Collect_Programs_Syx(ft::makeBank(13), 0, 99, 0);
    bad.resize(bad.size() - 2);
    ft::writeFile(file, bad);
    dialogs.answerWith(file);
    EXPECT_FALSE(files->Load_User_Bank_As());
    EXPECT_EQ(loader->window(), nullptr);
    sim::drainEvents();
    EXPECT_EQ(heardSinceSetUp(), 0u);
}

// --- Off-line: the program's own Bank Loader puts the file into the bank -----

struct OffLineLoad {
    const char* name;
    bool allData;       // "Load and Transmit" of an all-data file, else "Load to:   101 - 200"
    int first;          // the programs the file reaches
    int count;
};

void PrintTo(const OffLineLoad& l, std::ostream* os)
{
    *os << l.name;
}

class BankLoaderOffLine : public ::testing::TestWithParam<OffLineLoad> {
protected:
    static sim::WindowRig::Options offLine()
    {
        sim::WindowRig::Options o;
        o.findSynth = false;
        o.ownBankLoader = true;
        return o;
    }

    sim::WindowRig rig{offLine()};
    QTemporaryDir dir;
};

TEST_P(BankLoaderOffLine, LoadsIntoTheBankAndSaysNothingWasSent)
{
    const OffLineLoad& c = GetParam();
    ASSERT_FALSE(rig.engine().midi().connected());
    rig.editor().Intro_Panel().HideMe();
    rig.editor().ON_Intro = false;
    rig.settle();
    std::vector<Block> before;
    for (const VX_Program& p : rig.state().bank.EVL_PROG)
        before.push_back(p.GetData());

    const auto source = ft::makeBank(21);
    const int programs = c.allData ? 300 : 100;
    const QString file = dir.filePath(c.allData ? "all.vxdat" : "bank.vxubn");
    ASSERT_TRUE(ft::writeFile(file, QXR_FileL_Module::File_Collect_Programs(source, 0, programs - 1)));
    rig.outside.dialogs.answerWith(file);
    ASSERT_TRUE(rig.choose(c.allData ? "FileLoadVortaluxData" : "FileLoadUserBank201300"));
    PstLoader* loader = sim::WindowRig::openWindow<PstLoader>();
    ASSERT_NE(loader, nullptr);
    QPushButton* button = c.allData ? loader->ButAllLT : loader->PushA[1];
    ASSERT_TRUE(button->isVisible());
    button->click();
    rig.settle();

    const auto records = ft::recordsOf(source, 0, c.count - 1);
    for (int n = 0; n < 300; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const bool loaded = n >= c.first && n < c.first + c.count;
        const Block& expected = loaded ? records[static_cast<std::size_t>(n - c.first)] : before[at];
        // The lists show the bank mirror.
        ASSERT_EQ(rig.state().bank.EVL_PROG[at].GetData(), expected) << "the bank at " << n;
    }
    ASSERT_EQ(rig.outside.messages.messages.size(), 1u);
    const std::string& told = rig.outside.messages.messages.front();
    EXPECT_NE(told.find("OFF-LINE"), std::string::npos) << told;
    EXPECT_NE(told.find("nothing was sent"), std::string::npos) << told;
    EXPECT_EQ(sim::WindowRig::openWindow<M_TRN>(), nullptr) << "no transmit window waits for a Start";
    EXPECT_FALSE(rig.app->transfers().queue->isWriting());
    EXPECT_EQ(sim::WindowRig::openWindow<PstLoader>() != nullptr, !c.allData)
        << "a range button leaves the Bank Loader open for another bank";
    EXPECT_TRUE(rig.synth().storedOrder.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, BankLoaderOffLine,
    ::testing::Values(OffLineLoad{"UserBankLoadTo101", false, 100, 100},
                      OffLineLoad{"AllDataLoadAndTransmit", true, 0, 300}),
    [](const ::testing::TestParamInfo<OffLineLoad>& info) { return std::string(info.param.name); });

} // namespace
