// The bank pane of the bank manager over the simulated synthesizer: receive,
// transmit, the bank file commands, New Bank, Initialize, Rename, EDIT and
// the range and category buttons.
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

#include "BankManagerRig.h"
#include "controls/LedChecks.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/RenameDialog.h"
#include "midi/BankReceiveWindow.h"
#include "midi/TransmitWindow.h"

namespace vx {
namespace {

using bankmanagertest::BankManagerRig;

// The records of bank programs first..last.
std::vector<Block> bankRecords(const AppState& app, int first, int last)
{
    std::vector<Block> records;
    for (int n = first; n <= last; ++n)
        records.push_back(app.bank.EVL_PROG[static_cast<std::size_t>(n)].GetData());
    return records;
}

TEST(BankManagerBank, ReceiveFillsTheUserBankFromTheSynthesizerShowingHowFarItGot)
{
    BankManagerRig r;
    r.synth().fillDistinctPrograms();
    P_BANK& w = r.open();
    hands::clickMiddle(*w.but_Bank_REC());
    BankReceiveWindows& receive = *r.rig.app->transfers().receiveWindows;
    M_REC* window = receive.window();
    ASSERT_NE(window, nullptr);
    // Every value the bar shows, as it shows it (the window goes at the end).
    std::vector<int> progress;
    int maximum = 0;
    QObject::connect(window->PBar, &QProgressBar::valueChanged, window->PBar, [&, bar = window->PBar](int v) {
        maximum = bar->maximum();
        progress.push_back(v);
    });
    window->StartCom_Action();
    ASSERT_TRUE(sim::processUntil([&] { return !r.state().windows.Receive_ON; }, 60000));
    EXPECT_EQ(maximum, 100);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.size(), 2u);
    EXPECT_EQ(progress.back(), 100);
    for (std::size_t n = 0; n < 300; ++n) {
        if (n >= 200) {
            ASSERT_EQ(r.state().bank.EVL_PROG[n].GetData(), r.synth().programs[n].GetData()) << n;
        }
    }
    EXPECT_EQ(r.synth().programRequestOrder.front(), 200);
    EXPECT_EQ(r.synth().programRequestOrder.back(), 299);
    EXPECT_TRUE(sim::processUntil([&] { return receive.window() == nullptr; }));
}

TEST(BankManagerBank, TransmitSendsTheUserBankOneProgramPerAcknowledgement)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    // Whatever the list shows, TRANSMIT sends programs 201-300.
    hands::clickMiddle(*w.ButB(0));
    for (int n = 200; n < 300; ++n)
        r.state().bank.EVL_PROG[static_cast<std::size_t>(n)].SetData(SimSynth::makeRecord(9000 + n));
    hands::clickMiddle(*w.but_Bank_TRAN());
    M_TRN* window = r.rig.app->transfers().transmitWindows->window();
    ASSERT_NE(window, nullptr);
    window->StartCom_Click();
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 100u; }));
    r.rig.settle();
    std::vector<int> expected;
    for (int n = 200; n < 300; ++n)
        expected.push_back(n);
    EXPECT_EQ(r.synth().storedOrder, expected);
    EXPECT_EQ(r.synth().counters.programDumps, 100);
    EXPECT_EQ(r.synth().counters.acknowledgements, 100);
    for (std::size_t n = 200; n < 300; ++n)
        ASSERT_EQ(r.synth().programs[n].GetData(), r.state().bank.EVL_PROG[n].GetData()) << n;
}

struct BankFileCase {
    const char* name;
    bool (P_BANK::*save)();
    bool (P_BANK::*load)();
    const char* saveTitle;
    const char* suffix;
    const char* suggested;
    qint64 bytes;
    int first;          // the programs saved
    int loaderMode;     // how the Bank Loader is shown with the file loaded back
    int loaderLast;
};

class BankManagerFiles : public ::testing::TestWithParam<BankFileCase> {};

TEST_P(BankManagerFiles, SaveThenLoadTheirFileType)
{
    const BankFileCase& c = GetParam();
    BankManagerRig r;
    P_BANK& w = r.open();
    const QString path = r.rig.outside.tmp.path() + QStringLiteral("/saved") + QString::fromLatin1(c.suffix);
    r.dialogs().answerWith(path);
    EXPECT_TRUE((w.*c.save)());
    ASSERT_EQ(r.dialogs().asked.size(), 1u);
    const auto& asked = r.dialogs().asked.front();
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.title, c.saveTitle);
    EXPECT_NE(asked.filter.find(c.suffix), std::string::npos) << asked.filter;
    EXPECT_NE(asked.filter.find(".syx"), std::string::npos) << asked.filter;
    EXPECT_EQ(asked.suggested, c.suggested);
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), c.bytes);

    r.dialogs().answerWith(path);
    EXPECT_TRUE((w.*c.load)());
    ASSERT_EQ(r.dialogs().asked.size(), 2u);
    EXPECT_FALSE(r.dialogs().asked.back().save);
    ASSERT_EQ(r.rig.outside.bankLoader.shown.size(), 1u);
    EXPECT_EQ(r.rig.outside.bankLoader.shown.front().mode, c.loaderMode);
    EXPECT_EQ(r.rig.outside.bankLoader.shown.front().last, c.loaderLast);
    // What was saved is what the loader holds.
    const std::vector<Block> saved = bankRecords(r.state(), c.first, c.first + c.loaderLast);
    for (int i = 0; i <= c.loaderLast; ++i)
        ASSERT_EQ(r.rig.app->fileManager()->OBJ_P[static_cast<std::size_t>(i)].GetData(),
                  saved[static_cast<std::size_t>(i)])
            << i;
}

INSTANTIATE_TEST_SUITE_P(
    All, BankManagerFiles,
    ::testing::Values(
        BankFileCase{"UserBank201To300", &P_BANK::FileSaveUserBank201300, &P_BANK::FileLoadUserBank201300,
                     "Save Vortalux Program Bank", ".vxubn", "Vortalux User Bank", 37600, 200, 555, 99},
        BankFileCase{"UserBank001To100", &P_BANK::FileSaveUserBank001100, &P_BANK::Bank_LoadUserBank,
                     "Save Vortalux Program Bank", ".vxubn", "Vortalux User Bank", 37600, 0, 555, 99},
        BankFileCase{"UserBank101To200", &P_BANK::FileSaveUserBank101200, &P_BANK::Bank_LoadUserBank,
                     "Save Vortalux Program Bank", ".vxubn", "Vortalux User Bank", 37600, 100, 555, 99},
        BankFileCase{"BankMenuUserBank", &P_BANK::Bank_SaveUserBank, &P_BANK::Bank_LoadUserBank,
                     "Save Vortalux Program Bank", ".vxubn", "Vortalux User Bank", 37600, 200, 555, 99},
        BankFileCase{"AllData", &P_BANK::FileSaveVortaluxData, &P_BANK::FileLoadVortaluxData, "Save Vortalux Data",
                     ".vxdat", "", 112800, 0, 556, 299}),
    [](const ::testing::TestParamInfo<BankFileCase>& info) { return std::string(info.param.name); });

TEST(BankManagerBank, TheSaveAndLoadButtonsTakeTheUserBank)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    const QString path = r.rig.outside.tmp.path() + QStringLiteral("/buttons.vxubn");
    r.dialogs().answerWith(path, path);
    hands::clickMiddle(*w.but_Bank_SAVE());
    hands::clickMiddle(*w.but_Bank_LOAD());
    ASSERT_EQ(r.dialogs().asked.size(), 2u);
    EXPECT_EQ(r.dialogs().asked[0].title, "Save Vortalux Program Bank");
    EXPECT_EQ(r.dialogs().asked[1].title, "Load Vortalux Program Bank");
    EXPECT_EQ(QFileInfo(path).size(), 37600);
    ASSERT_EQ(r.rig.outside.bankLoader.shown.size(), 1u);
    EXPECT_EQ(r.rig.app->fileManager()->OBJ_P[0].GetData(), r.state().bank.EVL_PROG[200].GetData());
}

struct NewBankCase {
    const char* name;
    int answer;
    const char* savePath;  // relative to the test folder; empty: the dialog is cancelled
    bool saved;
    bool cleared;
};

class BankManagerNewBank : public ::testing::TestWithParam<NewBankCase> {};

TEST_P(BankManagerNewBank, SavesFirstAndClearsOnlyAfterASuccessfulSave)
{
    const NewBankCase& c = GetParam();
    BankManagerRig r;
    P_BANK& w = r.open();
    for (int n = 0; n < 300; ++n)
        r.state().bank.EVL_PROG[static_cast<std::size_t>(n)].SetData(SimSynth::makeRecord(3000 + n));
    const std::vector<Block> before = bankRecords(r.state(), 0, 299);
    const QString path = QString::fromLatin1(c.savePath).isEmpty()
                             ? QString()
                             : r.rig.outside.tmp.path() + QStringLiteral("/") + QString::fromLatin1(c.savePath);
    r.dialogs().answerWith(path);
    r.messages().yesNoCancelAnswers = {c.answer};
    const std::size_t heard = r.synth().heardMessages.size();

    EXPECT_TRUE(w.Bank_NewBank());
    r.rig.settle();
    ASSERT_EQ(r.messages().yesNoCancelAsked.size(), 1u);
    EXPECT_EQ(r.messages().yesNoCancelAsked.front(), "Would you like to save changes to the  Vortalux  Bank?");
    EXPECT_EQ(r.dialogs().asked.size(), c.answer == MessageBoxes::kYes ? 1u : 0u);
    EXPECT_EQ(!path.isEmpty() && QFileInfo(path).isFile(), c.saved);
    if (c.saved) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.size(), 112800);
    }
    const std::vector<Block> after = bankRecords(r.state(), 0, 299);
    if (c.cleared) {
        VX_Program initial;
        ASSERT_TRUE(initial.INITIALIZE([&]() -> const Block& { return r.rig.app->context().resources().thevorta(); }));
        for (const Block& record : after)
            ASSERT_EQ(record, initial.GetData());
    } else {
        EXPECT_EQ(after, before);
    }
    // Only the computer's mirror changes.
    EXPECT_EQ(r.synth().heardMessages.size(), heard);
}

INSTANTIATE_TEST_SUITE_P(
    All, BankManagerNewBank,
    ::testing::Values(NewBankCase{"Cancel", MessageBoxes::kCancel, "unused.vxdat", false, false},
                      NewBankCase{"No", MessageBoxes::kNo, "unused.vxdat", false, true},
                      NewBankCase{"YesSaved", MessageBoxes::kYes, "bank.vxdat", true, true},
                      NewBankCase{"YesDialogCancelled", MessageBoxes::kYes, "", false, false},
                      NewBankCase{"YesSaveFailed", MessageBoxes::kYes, "no such folder/bank.vxdat", false, false}),
    [](const ::testing::TestParamInfo<NewBankCase>& info) { return std::string(info.param.name); });

// With "Use Loaded Data" on, picking a row auditions it and leaves the
// current program: Initialize and Rename then act on the picked row.
struct PickedRow {
    bool picked;
    int program;
};

class BankManagerSelected : public ::testing::TestWithParam<PickedRow> {};

// Distinct bank programs, program 3 current, and the row of the case picked
// (or none).
P_BANK& openPicking(BankManagerRig& r, const PickedRow& c)
{
    P_BANK& w = r.open();
    for (int n = 0; n < 300; ++n)
        r.state().bank.EVL_PROG[static_cast<std::size_t>(n)].SetData(SimSynth::makeRecord(100 + n));
    r.state().editor.CUR_PRG = 3;
    if (c.picked)
        w.PrgGrid()->setProgramListindex(c.program);
    else
        w.PrgGrid()->clearSelection();
    return w;
}

TEST_P(BankManagerSelected, InitializeActsOnTheSelectedProgramElseTheCurrentOne)
{
    const PickedRow& c = GetParam();
    BankManagerRig r;
    P_BANK& w = openPicking(r, c);
    const std::vector<Block> before = bankRecords(r.state(), 0, 299);
    EXPECT_TRUE(w.Bank_Initialize());
    ASSERT_TRUE(sim::processUntil([&] { return !r.synth().storedOrder.empty(); }));
    VX_Program initial;
    ASSERT_TRUE(initial.INITIALIZE([&]() -> const Block& { return r.rig.app->context().resources().thevorta(); }));
    for (int n = 0; n < 300; ++n) {
        const Block& now = r.state().bank.EVL_PROG[static_cast<std::size_t>(n)].GetData();
        if (n == c.program)
            EXPECT_EQ(now, initial.GetData()) << n;
        else
            ASSERT_EQ(now, before[static_cast<std::size_t>(n)]) << n;
    }
    EXPECT_EQ(r.synth().storedOrder, std::vector<int>{c.program});
    EXPECT_EQ(r.synth().programs[static_cast<std::size_t>(c.program)].GetData(), initial.GetData());
}

TEST_P(BankManagerSelected, RenameActsOnTheSelectedProgramElseTheCurrentOne)
{
    const PickedRow& c = GetParam();
    BankManagerRig r;
    P_BANK& w = openPicking(r, c);
    const std::string oldName = r.state().bank.EVL_PROG[static_cast<std::size_t>(c.program)].Name();
    EXPECT_TRUE(w.Bank_Rename());
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EText->text().toStdString() + std::string(12 - dialog->EText->text().size(), ' '), oldName);
    dialog->EText->setText(QStringLiteral("RENAMED"));
    dialog->PushButton2_Action();
    ASSERT_TRUE(sim::processUntil([&] { return !r.synth().storedOrder.empty(); }));
    EXPECT_EQ(r.state().bank.EVL_PROG[static_cast<std::size_t>(c.program)].Name(), "RENAMED     ");
    EXPECT_EQ(r.synth().storedOrder, std::vector<int>{c.program});
    EXPECT_EQ(r.synth().programs[static_cast<std::size_t>(c.program)].Name(), "RENAMED     ");
}

INSTANTIATE_TEST_SUITE_P(All, BankManagerSelected,
                         ::testing::Values(PickedRow{true, 7}, PickedRow{true, 250}, PickedRow{false, 3}),
                         [](const ::testing::TestParamInfo<PickedRow>& info) {
                             return std::string(info.param.picked ? "Selected" : "NoneSelected")
                                    + std::to_string(info.param.program);
                         });

TEST(BankManagerBank, UseLoadedDataAuditionsAPickedRowAndKeepsTheCurrentProgram)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    r.state().editor.CUR_PRG = 3;
    hands::clickMiddle(*w.AutoBLD());
    ASSERT_TRUE(w.AutoBLD()->Value);
    const int editDumps = r.synth().counters.editDumps;
    w.PrgGrid_Action(42);
    r.rig.settle();
    EXPECT_EQ(r.state().editor.CUR_PRG, 3);
    EXPECT_EQ(r.synth().counters.editDumps, editDumps + 1);
    EXPECT_EQ(r.synth().editBuffer.GetData(), r.state().bank.EVL_PROG[42].GetData());

    hands::clickMiddle(*w.AutoBLD());
    ASSERT_FALSE(w.AutoBLD()->Value);
    r.state().bank.EVL_PROG[42].SetCat(5);
    w.PrgGrid_Action(42);
    r.rig.settle();
    EXPECT_EQ(r.state().editor.CUR_PRG, 42);
    EXPECT_EQ(r.synth().currentProgram, 42);
}

TEST(BankManagerBank, EditSendsTheCurrentProgramAndHandsOverToTheEditor)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    r.state().bank.EVL_PROG[12].SetData(SimSynth::makeRecord(777));
    r.state().editor.CUR_PRG = 12;
    hands::clickMiddle(*w.PushEdB());
    r.rig.settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(r.state().windows.Win_Lib);
    EXPECT_TRUE(r.rig.editor().isVisible());
    EXPECT_EQ(r.synth().editBuffer.GetData(), SimSynth::makeRecord(777));
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), SimSynth::makeRecord(777));
}

TEST(BankManagerBank, RangeAndCategoryButtonsChooseTheRows)
{
    BankManagerRig r;
    for (int n = 0; n < 300; ++n)
        r.state().bank.EVL_PROG[static_cast<std::size_t>(n)].SetCat(n % 3 == 0 ? 2 : 6);
    P_BANK& w = r.open();
    hands::clickMiddle(*w.CatBut(2));
    EXPECT_TRUE(w.CatBut(2)->Value);
    EXPECT_EQ(w.PrgGrid()->rowCount(), 100);
    EXPECT_EQ(w.PrgGrid()->VIEW_TYPE, 1);
    // The lit button again: dark, the rows stay.
    hands::clickMiddle(*w.CatBut(2));
    EXPECT_FALSE(w.CatBut(2)->Value);
    EXPECT_EQ(w.PrgGrid()->rowCount(), 100);
    hands::clickMiddle(*w.CatBut(6));
    EXPECT_EQ(w.PrgGrid()->rowCount(), 200);
    // A range keeps the lit category button.
    hands::clickMiddle(*w.ButB(1));
    EXPECT_TRUE(w.CatBut(6)->Value);
    EXPECT_EQ(w.PrgGrid()->rowCount(), 100);
    EXPECT_EQ(w.PrgGrid()->get_ITEM(0), 100);
    EXPECT_EQ(w.PrgGrid()->VIEW_TYPE, 0);
    // A category without programs: an empty list, its button lit.
    hands::clickMiddle(*w.CatBut(0));
    EXPECT_TRUE(w.CatBut(0)->Value);
    EXPECT_FALSE(w.CatBut(6)->Value);
    EXPECT_EQ(w.PrgGrid()->rowCount(), 0);
    hands::clickMiddle(*w.ButALL());
    EXPECT_EQ(w.PrgGrid()->rowCount(), 300);
}

TEST(BankManagerBank, TheViewArrowSetsTheModeOfEveryBankList)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    r.rig.outside.popups.answers = {0};
    hands::click(*w.CatArr(), QPoint(3, 3));
    EXPECT_EQ(w.PrgGrid()->rowHeight(), 20);
    EXPECT_EQ(w.LibGrid()->rowHeight(), 20);
    EXPECT_EQ(r.rig.editor().bankPane().PgGrid->rowHeight(), 20);
    // No choice keeps the mode.
    r.rig.outside.popups.answers.clear();
    hands::click(*w.CatArr(), QPoint(3, 3));
    EXPECT_EQ(w.PrgGrid()->rowHeight(), 20);
}

} // namespace
} // namespace vx

namespace vx {
namespace {

TEST(BankManagerViews, AWindowOpenedLaterTakesTheModeChosenInTheEditorPane)
{
    bankmanagertest::BankManagerRig r;
    r.rig.outside.popups.answers = {0};
    hands::click(*r.rig.editor().bankPane().CatArr, QPoint(3, 3));
    ASSERT_EQ(r.rig.editor().bankPane().PgGrid->rowHeight(), 20);
    P_BANK& w = r.open();
    EXPECT_EQ(w.PrgGrid()->rowHeight(), 20);
    EXPECT_EQ(w.LibGrid()->rowHeight(), 20);
}

struct ViewCommand {
    const char* name;
    bool (P_BANK::*command)();
    std::int64_t rowHeight;
};

class BankManagerViewMenu : public ::testing::TestWithParam<ViewCommand> {};

TEST_P(BankManagerViewMenu, SetsTheRowsOfEveryBankListAndTheLibraryList)
{
    bankmanagertest::BankManagerRig r;
    P_BANK& w = r.open();
    // From another mode than the one chosen.
    w.ViewNamesandCategory();
    if (GetParam().rowHeight == 32)
        w.ViewNameOnly();
    (w.*GetParam().command)();
    EXPECT_EQ(w.PrgGrid()->rowHeight(), GetParam().rowHeight);
    EXPECT_EQ(w.LibGrid()->rowHeight(), GetParam().rowHeight);
    EXPECT_EQ(r.rig.editor().bankPane().PgGrid->rowHeight(), GetParam().rowHeight);
}

INSTANTIATE_TEST_SUITE_P(All, BankManagerViewMenu,
                         ::testing::Values(ViewCommand{"Expanded", &P_BANK::ViewExpanded, 48},
                                           ViewCommand{"NamesAndCategory", &P_BANK::ViewNamesandCategory, 32},
                                           ViewCommand{"NameOnly", &P_BANK::ViewNameOnly, 20}),
                         [](const ::testing::TestParamInfo<ViewCommand>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx
