// The library pane of the bank manager over the simulated synthesizer: the
// arrows between bank and library with their questions, the library
// buttons, Auto Audition, ADD CURRENT PROGRAM and the top offspring.
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include "BankManagerRig.h"
#include "controls/LedChecks.h"
#include "controls/PictureButtons.h"
#include "generators/GeneticsWindow.h"
#include "library/AddToWin.h"
#include "library/Library_Class.h"
#include "bankmanager/BankLista_cont.h"
#include "lists/DragCarrier.h"
#include "lists/LibraryCommands.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/List_Program_Class.h"
#include "midi/DUMP_Class.h"
#include "support/ProgramRuns.h"

namespace vx {
namespace {

using bankmanagertest::BankManagerRig;

// Selects exactly the rows of a list (no audition: the program's own selection).
void selectRows(QAbstractItemView& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
}

// Bank programs with distinct records, program n of category categoryOf(n).
template <class CategoryOf>
void fillBank(AppState& app, CategoryOf categoryOf)
{
    for (int n = 0; n < 300; ++n) {
        VX_Program& p = app.bank.EVL_PROG[static_cast<std::size_t>(n)];
        p.SetData(SimSynth::makeRecord(500 + n));
        p.SetCat(categoryOf(n));
    }
}

Block recordIn(const AppState& app, std::int64_t c, std::int64_t i)
{
    return app.lists.PLIB.getItem(i, c);
}

TEST(BankManagerLibrary, OneBankProgramGoesToItsOwnCategoryWhichTheLibraryThenShows)
{
    BankManagerRig r;
    fillBank(r.state(), [](int n) { return n == 17 ? 5 : 1; });
    P_BANK& w = r.open();
    r.state().lists.PLIB.Current_Cat = 2;
    w.DISPLAY_CATS();
    w.PrgGrid()->setProgramListindex(17);
    hands::clickMiddle(*w.but_ARROW_toLib());
    EXPECT_TRUE(r.messages().yesNoCancelAsked.empty());
    EXPECT_EQ(r.state().lists.PLIB.Current_Cat, 5);
    ASSERT_EQ(r.state().lists.PLIB.getCatSize(5), 1);
    EXPECT_EQ(recordIn(r.state(), 5, 0), r.state().bank.EVL_PROG[17].GetData());
    EXPECT_EQ(w.LibGrid()->rowCount(), 1);
    EXPECT_EQ(w.CurCLab()->text(), "MOTION");
}

struct SortCase {
    const char* name;
    int answer;
    // Library sizes of categories 1, 3, 6 (the programs' own) and 2 (the shown one) afterwards.
    int own1, own3, own6, shown2;
};

class BankManagerToLibrary : public ::testing::TestWithParam<SortCase> {};

TEST_P(BankManagerToLibrary, SeveralBankProgramsAskWhetherToSortThem)
{
    const SortCase& c = GetParam();
    BankManagerRig r;
    fillBank(r.state(), [](int n) { return n == 10 ? 1 : n == 11 ? 3 : n == 12 ? 6 : 0; });
    P_BANK& w = r.open();
    r.state().lists.PLIB.Current_Cat = 2;
    w.DISPLAY_CATS();
    selectRows(*w.PrgGrid(), {10, 11, 12});
    r.messages().yesNoCancelAnswers = {c.answer};
    hands::clickMiddle(*w.but_ARROW_toLib());
    ASSERT_EQ(r.messages().yesNoCancelAsked.size(), 1u);
    EXPECT_EQ(r.messages().yesNoCancelAsked.front(), "Sort programs into corresponding library categories?");
    const Library_Class& lib = r.state().lists.PLIB;
    EXPECT_EQ(lib.getCatSize(1), c.own1);
    EXPECT_EQ(lib.getCatSize(3), c.own3);
    EXPECT_EQ(lib.getCatSize(6), c.own6);
    EXPECT_EQ(lib.getCatSize(2), c.shown2);
    // The shown category stays, its rows refreshed.
    EXPECT_EQ(lib.Current_Cat, 2);
    EXPECT_EQ(w.LibGrid()->rowCount(), c.shown2);
    for (int i = 0; i < c.shown2; ++i) {
        Block expected = r.state().bank.EVL_PROG[static_cast<std::size_t>(10 + i)].GetData();
        expected[12] = 2;
        EXPECT_EQ(recordIn(r.state(), 2, i), expected) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(All, BankManagerToLibrary,
                         ::testing::Values(SortCase{"Yes", MessageBoxes::kYes, 1, 1, 1, 0},
                                           SortCase{"No", MessageBoxes::kNo, 0, 0, 0, 3},
                                           SortCase{"Cancel", MessageBoxes::kCancel, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(BankManagerLibrary, TheArrowToTheLibraryNeedsASelectedBankRow)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    w.PrgGrid()->clearSelection();
    hands::clickMiddle(*w.but_ARROW_toLib());
    EXPECT_FALSE(r.state().lists.PLIB.hasData());
    EXPECT_TRUE(r.messages().yesNoCancelAsked.empty());
}

TEST(BankManagerLibrary, TheArrowToTheBankWritesFromTheSelectedBankRowNeverPastProgram300)
{
    BankManagerRig r;
    fillBank(r.state(), [](int) { return 0; });
    for (int i = 0; i < 10; ++i)
        r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8000 + i), 4);
    P_BANK& w = r.open();
    r.state().lists.PLIB.Current_Cat = 4;
    w.DISPLAY_CATS();
    ASSERT_EQ(w.LibGrid()->rowCount(), 10);
    w.PrgGrid()->setProgramListindex(295);
    selectRows(*w.LibGrid(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    r.messages().yesNoAnswers = {true};
    hands::clickMiddle(*w.but_ARROW_toBank());
    ASSERT_EQ(r.messages().yesNoAsked.size(), 1u);
    EXPECT_EQ(r.messages().yesNoAsked.front().rfind("Write to/Replace Programs: 296", 0), 0u)
        << r.messages().yesNoAsked.front();
    EXPECT_NE(r.messages().yesNoAsked.front().find("300"), std::string::npos);
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 5u; }));
    r.rig.settle();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{295, 296, 297, 298, 299}));
    for (int i = 0; i < 5; ++i) {
        const std::size_t n = static_cast<std::size_t>(295 + i);
        EXPECT_EQ(r.state().bank.EVL_PROG[n].GetData(), recordIn(r.state(), 4, i)) << i;
        EXPECT_EQ(r.synth().programs[n].GetData(), recordIn(r.state(), 4, i)) << i;
    }
}

TEST(BankManagerLibrary, NoToTheWriteQuestionWritesNothing)
{
    BankManagerRig r;
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8100), 0);
    P_BANK& w = r.open();
    w.DISPLAY_CATS();
    const Block before = r.state().bank.EVL_PROG[20].GetData();
    w.PrgGrid()->setProgramListindex(20);
    selectRows(*w.LibGrid(), {0});
    r.messages().yesNoAnswers = {false};
    hands::clickMiddle(*w.but_ARROW_toBank());
    r.rig.settle();
    ASSERT_EQ(r.messages().yesNoAsked.size(), 1u);
    EXPECT_EQ(r.messages().yesNoAsked.front().rfind("Write to/Replace Program: 021", 0), 0u);
    EXPECT_EQ(r.state().bank.EVL_PROG[20].GetData(), before);
    EXPECT_TRUE(r.synth().storedOrder.empty());
}

TEST(BankManagerLibrary, AutoAuditionSendsEachPickedLibraryRow)
{
    BankManagerRig r;
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8200), 0);
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8201), 0);
    P_BANK& w = r.open();
    w.DISPLAY_CATS();
    const int before = r.synth().counters.editDumps;
    // Off: picking rows sends nothing.
    w.LibGrid()->setCurrentIndex(w.LibGrid()->model()->index(1, 0));
    r.rig.settle();
    EXPECT_EQ(r.synth().counters.editDumps, before);
    hands::clickMiddle(*w.AutoLAA());
    EXPECT_TRUE(w.AutoLAA()->Value);
    w.LibGrid()->setCurrentIndex(w.LibGrid()->model()->index(0, 0));
    r.rig.settle();
    EXPECT_EQ(r.synth().counters.editDumps, before + 1);
    EXPECT_EQ(r.synth().editBuffer.GetData(), recordIn(r.state(), 0, 0));
}

TEST(BankManagerLibrary, AddCurrentProgramFilesTheSynthesizersEditBuffer)
{
    BankManagerRig r;
    r.synth().editBuffer.SetData(SimSynth::makeRecord(4242));
    r.synth().editBuffer.SetCat(7);
    P_BANK& w = r.open();
    hands::clickMiddle(*w.but_Lib_AddCur());
    ASSERT_TRUE(sim::processUntil([&] { return r.state().lists.PLIB.getCatSize(7) == 1; }));
    EXPECT_EQ(recordIn(r.state(), 7, 0), r.synth().editBuffer.GetData());
    EXPECT_EQ(r.state().lists.PLIB.Current_Cat, 7);
    EXPECT_EQ(w.LibGrid()->rowCount(), 1);
}

TEST(BankManagerLibrary, EditSendsTheSelectedLibraryProgramAndHandsOverToTheEditor)
{
    BankManagerRig r;
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8300), 0);
    P_BANK& w = r.open();
    w.DISPLAY_CATS();
    // Nothing selected: nothing happens.
    w.LibGrid()->clearSelection();
    hands::clickMiddle(*w.PushEdL());
    EXPECT_TRUE(w.isVisible());
    w.LibGrid()->selectRow(0);
    hands::clickMiddle(*w.PushEdL());
    r.rig.settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(r.rig.editor().isVisible());
    EXPECT_EQ(r.synth().editBuffer.GetData(), recordIn(r.state(), 0, 0));
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), recordIn(r.state(), 0, 0));
}

struct LibraryFileCase {
    const char* name;
    QvzBut* (*button)(const P_BANK&);
    bool save;
    const char* title;
    bool offersSysex;   // besides library files
};

class BankManagerLibraryFiles : public ::testing::TestWithParam<LibraryFileCase> {};

TEST_P(BankManagerLibraryFiles, EachButtonOpensItsDialog)
{
    const LibraryFileCase& c = GetParam();
    BankManagerRig r;
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8400), 0);
    P_BANK& w = r.open();
    hands::clickMiddle(*c.button(w));
    ASSERT_EQ(r.dialogs().asked.size(), 1u);
    EXPECT_EQ(r.dialogs().asked.front().save, c.save);
    EXPECT_EQ(r.dialogs().asked.front().title, c.title);
    EXPECT_EQ(r.dialogs().asked.front().filter.find(".syx") != std::string::npos, c.offersSysex)
        << r.dialogs().asked.front().filter;
}

INSTANTIATE_TEST_SUITE_P(
    All, BankManagerLibraryFiles,
    ::testing::Values(
        LibraryFileCase{"Load", [](const P_BANK& p) { return p.but_Lib_LOAD(); }, false, "Load Vortalux Programs", false},
        LibraryFileCase{"Save", [](const P_BANK& p) { return p.but_Lib_SAVE(); }, true, "Save Vortalux Program Library", false},
        LibraryFileCase{"Import", [](const P_BANK& p) { return p.but_Lib_IMPORT(); }, false, "Load Vortalux Programs", true}),
    [](const ::testing::TestParamInfo<LibraryFileCase>& info) { return std::string(info.param.name); });

TEST(BankManagerLibrary, ALibrarySavedByTheButtonLoadsBack)
{
    BankManagerRig r;
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8500), 3);
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8501), 6);
    P_BANK& w = r.open();
    const QString path = r.rig.outside.tmp.path() + QStringLiteral("/lib.vxlib");
    r.dialogs().answerWith(path);
    hands::clickMiddle(*w.but_Lib_SAVE());
    // NEW asks to save first; No empties the library.
    r.messages().yesNoCancelAnswers = {MessageBoxes::kNo};
    hands::clickMiddle(*w.but_Lib_NEW());
    EXPECT_FALSE(r.state().lists.PLIB.hasData());
    EXPECT_EQ(w.LibGrid()->rowCount(), 0);
    r.dialogs().answerWith(path);
    hands::clickMiddle(*w.but_Lib_LOAD());
    EXPECT_EQ(r.state().lists.PLIB.getCatSize(3), 1);
    EXPECT_EQ(r.state().lists.PLIB.getCatSize(6), 1);
}

std::int64_t libraryProgramCount(const AppState& app)
{
    std::int64_t count = 0;
    for (std::int64_t c = 0; c < Library_Class::kCategories; ++c)
        count += app.lists.PLIB.getCatSize(c);
    return count;
}

TEST(BankManagerLibrary, ALibraryFileDroppedOnTheLibraryListIsTakenAndToldAsImportTakesIt)
{
    const auto text = [](std::string_view bytes) { return Block(bytes.begin(), bytes.end()); };
    // Two snapshots as the snapshots window saves them, and the line end an editor adds.
    Block snapshots = text("VortaluxLibr>");
    for (int k = 0; k < 2; ++k) {
        const Block record = SimSynth::makeRecord(8700 + k);
        snapshots.insert(snapshots.end(), record.begin(), record.end());
    }
    for (const std::string_view tail : {std::string_view("<VortaluxLibr"), std::string_view("\n")})
        snapshots.insert(snapshots.end(), tail.begin(), tail.end());
    Block cutLibrary = text("VortaluxLibr>");
    cutLibrary.resize(200, 0x20);
    const std::string cutSays = "The library file \"cut.vxlib\" was not loaded. It is damaged: its data is cut short, "
                                "or has bytes missing or added. Nothing was taken from it.";
    const struct {
        const char* name;
        Block bytes;
        std::string says;   // empty: taken without a word
        std::int64_t taken;
    } cases[] = {
        {"cut.vxlib", cutLibrary, cutSays, 0},
        {"emptyLF.vxlib", text("VortaluxLibr><VortaluxLibr\n"), "Nothing imported.", 0},
        {"note.vxlib", text("a note"), "Nothing imported.", 0},
        {"snapshots.vxlib", snapshots, "", 2},
    };
    BankManagerRig r;
    P_BANK& w = r.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = r.rig.outside.tmp.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(sim::writeFileBytes(path, c.bytes));
        const std::vector<std::string> says = c.says.empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.says};
        // IMPORT, choosing the file in its dialog.
        std::int64_t before = libraryProgramCount(r.state());
        r.messages().messages.clear();
        r.dialogs().answerWith(path);
        hands::clickMiddle(*w.but_Lib_IMPORT());
        r.rig.settle();
        EXPECT_EQ(r.messages().messages, says) << "imported";
        EXPECT_EQ(libraryProgramCount(r.state()), before + c.taken) << "imported";
        // The same file dropped on the library list.
        before = libraryProgramCount(r.state());
        r.messages().messages.clear();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        EXPECT_TRUE(hands::dragAndDrop(*w.LibGrid()->viewport(), mime, QPoint(20, 10)).entered);
        r.rig.settle();
        EXPECT_EQ(r.messages().messages, says) << "dropped";
        EXPECT_EQ(libraryProgramCount(r.state()), before + c.taken) << "dropped";
    }
}

TEST(BankManagerLibrary, TopOffspringIsFiledOnlyOnceTheGeneticsWindowHasBeenOpened)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    r.state().lists.PLIB.Current_Cat = 12;
    w.Librarian_AddTopOffspring();
    ASSERT_EQ(r.messages().messages.size(), 1u);
    EXPECT_EQ(r.messages().messages.back(), "Nothing to paste!");

    ASSERT_TRUE(r.rig.choose("OptionsProgramGenetics"));
    SndGen_Win* genetics = sim::WindowRig::openWindow<SndGen_Win>();
    ASSERT_NE(genetics, nullptr);
    // Empty top offspring: still nothing to paste.
    w.Librarian_AddTopOffspring();
    ASSERT_EQ(r.messages().messages.size(), 2u);
    VX_Program a;
    a.SetData(SimSynth::makeRecord(9100));
    VX_Program b;
    b.SetData(SimSynth::makeRecord(9101));
    genetics->Prg_TOP->addProgram(a, false);
    genetics->Prg_TOP->addProgram(b, false);
    // Closing only hides the genetics window: its top offspring stay.
    genetics->close();
    w.hide();
    w.Librarian_AddTopOffspring();
    r.rig.settle();
    EXPECT_EQ(r.messages().messages.size(), 2u);
    ASSERT_EQ(r.state().lists.PLIB.getCatSize(12), 2);
    EXPECT_EQ(recordIn(r.state(), 12, 0).size(), 316u);
    EXPECT_EQ(w.LibGrid()->rowCount(), 2);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
} // namespace vx

namespace vx {
namespace {

TEST(BankManagerLibrary, BankProgramsDraggedOntoTheLibraryListJoinTheShownCategory)
{
    BankManagerRig r;
    fillBank(r.state(), [](int n) { return n % 8; });
    r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8600), 3);
    P_BANK& w = r.open();
    r.state().lists.PLIB.Current_Cat = 3;
    w.DISPLAY_CATS();
    selectRows(*w.PrgGrid(), {40, 41});
    const std::optional<DragPayload> payload = w.PrgGrid()->dragRow(40);
    ASSERT_TRUE(payload.has_value());
    EXPECT_TRUE(w.LibGrid()->dropPayload(payload));
    ASSERT_EQ(r.state().lists.PLIB.getCatSize(3), 3);
    for (int i = 0; i < 2; ++i) {
        Block expected = r.state().bank.EVL_PROG[static_cast<std::size_t>(40 + i)].GetData();
        expected[12] = 3;
        EXPECT_EQ(recordIn(r.state(), 3, 1 + i), expected) << i;
    }
    EXPECT_EQ(w.LibGrid()->rowCount(), 3);
}

TEST(BankManagerLibrary, AProgramChosenOnThePanelLightsItsCategoryWhileTheWindowIsHidden)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    // The synthesizer's copy, which its answer brings, is of the same category.
    r.state().bank.EVL_PROG[77].SetData(SimSynth::makeRecord(7700));
    r.state().bank.EVL_PROG[77].SetCat(4);
    r.synth().programs[77] = r.state().bank.EVL_PROG[77];
    w.hide();
    r.synth().selectProgramOnPanel(77);
    ASSERT_TRUE(sim::processUntil([&] { return r.state().editor.CUR_PRG == 77; }));
    r.rig.settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.CatBut(4)->Value);
    EXPECT_EQ(w.PrgGrid()->get_ITEM(w.PrgGrid()->ListIndex()), 77);
}

// Edit > Add to Library files into the library the bank manager shows: a
// bank manager never opened comes up with it; one the user hid stays hidden.
TEST(BankManagerAddToLibrary, NeverOpenedItOpensAndHiddenItStaysHidden)
{
    BankManagerRig r;
    const auto addTheEditProgram = [&r] {
        ASSERT_TRUE(r.rig.choose("EditAddtoLibrary"));
        AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
        ASSERT_NE(dialog, nullptr);
        dialog->PushButton2->click();
        r.rig.settle();
    };
    const Library_Class& lib = r.state().lists.PLIB;

    addTheEditProgram();
    P_BANK* w = bankmanagertest::bankManager();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible()) << "never opened: it opens";
    const std::int64_t filed = lib.getCatSize(lib.Current_Cat);
    EXPECT_EQ(filed, 1);

    w->close();
    r.rig.settle();
    ASSERT_EQ(bankmanagertest::bankManager(), w) << "closing only hides it";
    ASSERT_FALSE(w->isVisible());
    addTheEditProgram();
    EXPECT_FALSE(w->isVisible()) << "hidden: it stays hidden";
    EXPECT_EQ(lib.getCatSize(lib.Current_Cat), filed + 1) << "and the program is filed all the same";
}

QPoint rowPoint(ListBox_Prog_Class& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// A drag of the payload over the list's viewport and its drop at the point.
void dropOnList(ListBox_Prog_Class& list, const DragPayload& payload, QPoint at)
{
    QMimeData mime;
    hands::putPayload(mime, payload);
    hands::dragAndDrop(*list.viewport(), mime, at);
}

// Programs of the library list being dragged.
std::optional<DragPayload> libraryDrag(AppState& app, std::size_t count, int seed)
{
    std::vector<VX_Program> dragged(count);
    for (std::size_t k = 0; k < count; ++k)
        dragged[k].SetData(SimSynth::makeRecord(seed + static_cast<int>(k)));
    return app.lists.DRAG_P.startDrag(DragTags::kLibrary, dragged, 0, 0);
}

TEST(BankManagerLibrary, OffLineTheArrowToTheBankWritesTheListsAndTheNextPickActsAtOnce)
{
    sim::WindowRig::Options offline;
    offline.findSynth = false;
    BankManagerRig r(offline);
    for (int i = 0; i < 3; ++i)
        r.state().lists.PLIB.AddItem(SimSynth::makeRecord(8300 + i), 0);
    P_BANK& w = r.open();
    w.DISPLAY_CATS();
    w.PrgGrid()->setProgramListindex(20);
    selectRows(*w.LibGrid(), {0, 1, 2});
    r.messages().yesNoAnswers = {true};
    hands::clickMiddle(*w.but_ARROW_toBank());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.state().bank.EVL_PROG[static_cast<std::size_t>(20 + i)].GetData(), recordIn(r.state(), 0, i));
    EXPECT_FALSE(r.rig.app->transfers().queue->isWriting());

    hands::click(*w.PrgGrid()->viewport(), rowPoint(*w.PrgGrid(), 30));
    EXPECT_EQ(r.state().editor.CUR_PRG, 30) << "the pick is not held for a write that cannot be answered";
    EXPECT_EQ(r.synth().counters.programDumps, 0);
}

struct DropCase {
    const char* name;
    bool bankManager;   // the bank manager's list, else the editor's
    std::size_t programs;
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class DropOnABankList : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropOnABankList, WritesFromTheRowUnderThePointer)
{
    const DropCase& c = GetParam();
    BankManagerRig r;
    ListBox_Prog_Class* list = c.bankManager ? r.open().PrgGrid() : r.rig.editor().bankPane().PgGrid;
    const Block selectedBefore = r.state().bank.EVL_PROG[19].GetData();
    list->setProgramListindex(19);
    ASSERT_EQ(list->ListIndex(), 19);
    const auto payload = libraryDrag(r.state(), c.programs, 7400);
    ASSERT_TRUE(payload);
    r.messages().yesNoAnswers = {true};
    dropOnList(*list, *payload, rowPoint(*list, 24));

    EXPECT_EQ(list->ListIndex(), 24) << "the row the programs went to is selected";
    EXPECT_EQ(r.messages().yesNoAsked.size(), c.programs == 1 ? 0u : 1u) << "one program is written without a question";
    EXPECT_EQ(r.state().bank.EVL_PROG[19].GetData(), selectedBefore) << "the row selected before is not written";
    for (std::size_t k = 0; k < c.programs; ++k)
        EXPECT_EQ(r.state().bank.EVL_PROG[24 + k].GetData(), SimSynth::makeRecord(7400 + static_cast<int>(k))) << k;
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == c.programs; }));
    EXPECT_EQ(r.synth().storedOrder.front(), 24);
}

INSTANTIATE_TEST_SUITE_P(BankLists, DropOnABankList,
                         ::testing::Values(DropCase{"EditorListOne", false, 1}, DropCase{"EditorListThree", false, 3},
                                           DropCase{"BankManagerOne", true, 1},
                                           DropCase{"BankManagerThree", true, 3}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST(BankManagerLibrary, ADropBelowTheLastRowAsksForADestinationAndWritesNothing)
{
    BankManagerRig r;
    fillBank(r.state(), [](int n) { return n < 3 ? 2 : 1; });
    P_BANK& w = r.open();
    hands::clickMiddle(*w.CatBut(2));
    ListBox_Prog_Class& list = *w.PrgGrid();
    ASSERT_EQ(list.rowCount(), 3);
    list.setProgramListindex(1);
    const QPoint below = list.visualRect(list.model()->index(2, 0)).bottomLeft() + QPoint(10, 10);
    ASSERT_TRUE(list.viewport()->rect().contains(below));
    std::array<Block, 300> before;
    for (std::size_t n = 0; n < 300; ++n)
        before[n] = r.state().bank.EVL_PROG[n].GetData();
    for (const std::size_t count : {std::size_t(1), std::size_t(3)}) {
        r.messages().messages.clear();
        const auto payload = libraryDrag(r.state(), count, 7500);
        ASSERT_TRUE(payload);
        dropOnList(list, *payload, below);
        EXPECT_EQ(r.messages().messages, std::vector<std::string>{kSelectDestinationText}) << count;
    }
    for (std::size_t n = 0; n < 300; ++n)
        EXPECT_EQ(r.state().bank.EVL_PROG[n].GetData(), before[n]) << n;
    EXPECT_TRUE(r.synth().storedOrder.empty());
}

} // namespace
} // namespace vx
