// Writes of one program (a rename from a bank list, the Write Program
// dialog's OK) in the program itself over a simulated synthesizer that is
// slow to acknowledge or loses a dump: the rename acts on the row the user
// chose, both writes wait their turn behind a write still waiting for its
// acknowledgements and are named to the user when the synthesizer did not
// confirm them, and the end of a write leaves an edit made meanwhile alone,
// whichever way the user made it (a knob, a paste, a template, a generator,
// a program loaded, a rename, WRITE), while an audition lets a waiting pick
// act. The Write Program dialog, left open while a run ends, writes what
// the editor showed when it opened.
// Each case ends comparing the lists, the bank mirror, what the synthesizer
// holds and what the user was told.

#include "support/BankDesk.h"

#include "bankmanager/P_BANK.h"
#include "bankmanager/BankLista_cont.h"
#include "controls/LedChecks.h"
#include "controls/QvzBut.h"
#include "controls/RenameDialog.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/Group_Class.h"
#include "editor/IntroCon.h"
#include "files/ProgramFiles.h"
#include "generators/PatchMaker.h"
#include "generators/PatchMakerControls.h"
#include "library/WriteProgram.h"
#include "lists/BankListPlans.h"
#include "lists/List_BoxClass.h"
#include "lists/ListBox_Prog_Class.h"
#include "midi/DUMP_Class.h"
#include "menus/MenuItems.h"
#include "midi/SysexMessages.h"
#include "params/QvzVirCont.h"
#include "program/ModelHold.h"
#include "program/VX_Program.h"
#include "state/IniFiles.h"
#include "support/EditWays.h"
#include "support/NameTyping.h"
#include "support/ProgramRuns.h"
#include "support/UserHands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace vx::writesofone {

// The programs of the user's steps (numbers from 0: row "011" is 10).
constexpr int kCopiedFirst = 10;   // 011-015 copied
constexpr int kCopiedLast = 14;
constexpr int kPastedAt = 100;     // pasted at 101-105
constexpr int kRenamed = 50;       // 051 renamed
constexpr int kWrittenTo = 150;    // the Write Program dialog writes to 151
const QString kNewName = QStringLiteral("NEW NAME");

// The desk, the user's hands on any bank list, and the writes the cases wait for.
struct Session : sim::BankDesk {
    // The bank manager, opened with the editor's LIBRARIAN button.
    P_BANK* openBankManager()
    {
        hands::click(*rig.editor().QvzButBM(), QPoint(10, 7));
        rig.settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<P_BANK*>(w); found && found->isVisible())
                return found;
        return nullptr;
    }

    // ---- the user's hands on a bank list ----
    void click(ListBox_Prog_Class& list, int program, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        hands::pressProgram(list, program, button, modifiers);
    }
    // The list's context menu over the row, answered with the tag (and Yes to a question).
    void menu(ListBox_Prog_Class& list, int program, std::int64_t tag)
    {
        rig.outside.popups.answers = {tag};
        boxes().yesNoAnswers = {true};
        click(list, program, Qt::RightButton);
    }
    // Everything the synthesizer sent has arrived and been handled.
    void quiet()
    {
        EXPECT_TRUE(sim::processUntil([&] { return !rig.outside.service.hasPendingInput(); }));
        sim::drainEvents();
    }

    // Click 041; copy 011-015; click 101, Paste, Yes: the synthesizer stores
    // 101 and keeps its acknowledgement back, so the paste waits.
    std::vector<Block> pasteThatWaits()
    {
        click(list(), 40);
        quiet();
        click(list(), kCopiedFirst);
        click(list(), kCopiedLast, Qt::LeftButton, Qt::ShiftModifier);
        quiet();
        menu(list(), kCopiedFirst, BankListPlans::kCopy);
        const std::vector<Block> pasted = mirrors(kCopiedFirst, kCopiedLast);
        click(list(), kPastedAt);
        quiet();
        synth().options.holdAcknowledgements = true;
        menu(list(), kPastedAt, BankListPlans::kPaste);
        quiet();
        EXPECT_EQ(synth().storedOrder, std::vector<int>{kPastedAt});
        EXPECT_TRUE(queue().isWriting());
        return pasted;
    }

    // The rename dialog open: a new name typed over the old one, then OK.
    void typeNewNameAndOk(renwin& dialog)
    {
        dialog.EText->selectAll();
        sim::typeText(*dialog.EText, kNewName);
        hands::clickMiddle(*dialog.PushButton2);
        sim::drainEvents();
    }
    // A double-click on the row in the editor's bank pane, a new name, OK.
    void renameInEditorPane(int program)
    {
        hands::doubleClickProgram(list(), program);
        renwin* dialog = sim::WindowRig::openWindow<renwin>();
        ASSERT_NE(dialog, nullptr);
        typeNewNameAndOk(*dialog);
    }
    // WRITE, the slot's row clicked in the dialog, OK.
    void writeProgram(int slot)
    {
        hands::clickMiddle(*rig.editor().QvzButW());
        ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() != nullptr; }));
        writesnd& dialog = *sim::WindowRig::openWindow<writesnd>();
        List_BoxClass& slotList = *dialog.WriteProg->PRG_LIST;
        QTreeWidgetItem* row = slotList.topLevelItem(slot);
        ASSERT_NE(row, nullptr);
        slotList.scrollToItem(row);
        hands::click(*slotList.viewport(), slotList.visualItemRect(row).center());
        ASSERT_EQ(slotList.ListIndex(), slot);
        hands::clickMiddle(*dialog.oks);
        ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() == nullptr; }));
    }
    // A knob of the filter page turned up by five, as the user drags it;
    // answers its parameter and the value it now has.
    std::pair<std::int64_t, std::int64_t> turnAKnob()
    {
        state().prefs.Pref_Control[1] = 1; // knobs follow vertical drags
        rig.editor().EdP().ArrangeMe(2);
        Group_Class& panel = *rig.editor().EdP().ParGroupA(4);
        EXPECT_TRUE(panel.isVisible);
        for (const std::int64_t p : panel.CntNo) {
            const QvzVirCont& c = state().VX.ParV[static_cast<std::size_t>(p)];
            if (c.CntType != QvzVirCont::kSmallKnob || !c.Visible || c.xValue + 5 > c.Max)
                continue;
            const std::int64_t index = c.xIndex, value = c.xValue + 5;
            const QPointF at(static_cast<double>(c.Left + c.Width / 2), static_cast<double>(c.Top + c.Height / 2));
            hands::press(panel, at);
            hands::moveTo(panel, at - QPointF(0, 5));
            hands::release(panel, at - QPointF(0, 5));
            quiet();
            EXPECT_EQ(state().editor.EVL_EDIT.VX_Decode()[static_cast<std::size_t>(index)], value);
            return {index, value};
        }
        ADD_FAILURE() << "no knob to turn";
        return {-1, 0};
    }

    // The synthesizer lets its acknowledgements go one at a time; a dump it
    // never acknowledged waits until its deadline, which the case then
    // passes. One dump leaves per acknowledgement (or deadline), never more.
    void finishWrites()
    {
        synth().options.holdAcknowledgements = true;
        std::size_t answered = 0; // acknowledgements released and deadlines passed
        const std::size_t storedBefore = synth().storedOrder.size();
        for (int guard = 0; guard < 100 && (queue().isWriting() || synth().heldAcknowledgements() > 0); ++guard) {
            if (synth().heldAcknowledgements() > 0) {
                synth().releaseAcknowledgements(1);
            } else {
                ASSERT_TRUE(queue().deadlineTimer().isActive());
                EXPECT_EQ(queue().deadlineTimer().interval(), queue().deadlineMs()) << "the deadline of any dump";
                queue().Deadline_Action();
            }
            ++answered;
            quiet();
            EXPECT_LE(synth().storedOrder.size(), storedBefore + answered)
                << "one dump leaves per acknowledgement";
        }
        EXPECT_FALSE(queue().isWriting());
        synth().options.holdAcknowledgements = false;
        rig.settle();
    }

    // The slots where the lists and the synthesizer differ; each must be
    // named in what the user was told.
    std::vector<int> differingSlotsAllTold()
    {
        std::vector<int> differ;
        std::string told;
        for (const std::string& m : boxes().messages)
            told += m + "\n";
        for (int n = 0; n < 300; ++n)
            if (mirror(n) != synth().programs[static_cast<std::size_t>(n)].GetData()) {
                differ.push_back(n);
                EXPECT_NE(told.find(named(n)), std::string::npos) << named(n) << " differs, untold: " << told;
            }
        return differ;
    }
    // What the row of program n shows in a list.
    static std::string rowText(ListBox_Prog_Class& list, int program)
    {
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.get_ITEM(row) == program)
                return list.model()->data(list.model()->index(row, 0)).toString().trimmed().toStdString();
        return {};
    }
};

// ---- A rename acts on the row the user chose --------------------------------

struct RenameWay {
    const char* name;
    bool bankManager;     // in the bank manager's list, else in the editor's bank pane
    bool byMenu;          // the list's menu, else a double-click
    bool pasteWaits;      // a paste waits for its acknowledgements meanwhile
    bool useLoadedData;   // "Use Loaded Data" lit first, program 004 current
};

void PrintTo(const RenameWay& w, std::ostream* os)
{
    *os << w.name;
}

class RenameOfARow : public ::testing::TestWithParam<RenameWay> {};

TEST_P(RenameOfARow, RenamesTheProgramOfTheRowChosenAndNoOther)
{
    const RenameWay& c = GetParam();
    Session s;
    ASSERT_TRUE(s.rig.online);
    ListBox_Prog_Class* list = &s.list();
    P_BANK* manager = nullptr;
    if (c.bankManager) {
        manager = s.openBankManager();
        ASSERT_NE(manager, nullptr);
        list = manager->PrgGrid();
    }
    std::vector<Block> pasted;
    if (c.pasteWaits)
        pasted = s.pasteThatWaits();
    if (c.useLoadedData) {
        s.click(*list, 3);
        s.quiet();
        hands::clickMiddle(*manager->AutoBLD());
        ASSERT_TRUE(manager->AutoBLD()->Value);
    }
    const std::int64_t current = s.state().editor.CUR_PRG;
    const Block before = s.mirror(kRenamed);
    const std::int64_t category = s.state().bank.EVL_PROG[kRenamed].category();
    const std::string oldName = s.name(kRenamed);
    const std::string currentName = s.name(static_cast<int>(current));

    if (c.byMenu)
        s.menu(*list, kRenamed, BankListPlans::kRename);
    else
        hands::doubleClickProgram(*list, kRenamed);
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ProgX, kRenamed) << "the dialog opens on the row chosen";
    EXPECT_EQ(dialog->EText->text().toStdString(), oldName);
    s.typeNewNameAndOk(*dialog);

    EXPECT_EQ(s.name(kRenamed), kNewName.toStdString());
    EXPECT_EQ(s.state().bank.EVL_PROG[kRenamed].category(), category) << "the row keeps its own category";
    EXPECT_EQ(s.name(static_cast<int>(current)), currentName) << "the current program keeps its name";
    EXPECT_EQ(Session::rowText(*list, kRenamed), kNewName.toStdString());
    s.finishWrites();

    // Only the name changed, on the lists and on the synthesizer alike.
    VX_Program expect;
    expect.SetData(before);
    expect.SetNameText(kNewName.toStdString());
    EXPECT_EQ(s.mirror(kRenamed), expect.GetData());
    for (std::size_t k = 0; k < pasted.size(); ++k)
        EXPECT_EQ(s.mirror(kPastedAt + static_cast<int>(k)), pasted[k]) << "the paste is kept at " << kPastedAt + k;
    EXPECT_TRUE(s.differingSlotsAllTold().empty());
    EXPECT_TRUE(s.boxes().messages.empty());
    EXPECT_EQ(s.synth().programs[kRenamed].trimName(), kNewName.toStdString());
    if (c.useLoadedData)
        EXPECT_EQ(s.state().editor.CUR_PRG, current) << "an audition leaves the current program";
    else
        EXPECT_EQ(s.state().editor.CUR_PRG, kRenamed) << "the row picked becomes current";
}

INSTANTIATE_TEST_SUITE_P(
    BankLists, RenameOfARow,
    ::testing::Values(RenameWay{"EditorPaneDoubleClickWhileAPasteWaits", false, false, true, false},
                      RenameWay{"EditorPaneMenuWhileAPasteWaits", false, true, true, false},
                      RenameWay{"BankManagerDoubleClickWhileAPasteWaits", true, false, true, false},
                      RenameWay{"BankManagerMenuWhileAPasteWaits", true, true, true, false},
                      RenameWay{"BankManagerDoubleClickWithUseLoadedData", true, false, false, true}),
    [](const ::testing::TestParamInfo<RenameWay>& info) { return std::string(info.param.name); });

// ---- A model switch while writes wait ------------------------------------------

struct SwitchWhileWriting {
    const char* name;
    int swallowed;                 // the n-th acknowledgement is never sent (0: none)
    std::vector<int> notConfirmed; // the programs of the model left the user is told of
};

void PrintTo(const SwitchWhileWriting& w, std::ostream* os)
{
    *os << w.name;
}

class ModelSwitchWhileWriting : public ::testing::TestWithParam<SwitchWhileWriting> {};

// On the Vortalux ARC a paste of 011-015 at 101 waits for its acknowledgements,
// a Write Program to 151 and a rename of 061 wait behind it; the user selects
// the Vortalux; the acknowledgements come. The synthesizer gets what the user
// wrote on the ARC, held to the Vortalux as it leaves, and never a program of
// the Vortalux bank; the Vortalux lists stay as they were; the ARC bank file
// and the ARC lists, once selected again, keep every write.
TEST_P(ModelSwitchWhileWriting, TheSynthesizerGetsWhatTheUserWroteInTheModelLeft)
{
    const SwitchWhileWriting& c = GetParam();
    Session s;
    ASSERT_TRUE(s.rig.online);
    ASSERT_TRUE(s.state().synth.VX_ARC);
    std::array<Block, 300> old;
    for (std::size_t n = 0; n < 300; ++n)
        old[n] = s.synth().programs[n].GetData();
    s.synth().options.swallowAcknowledgement = c.swallowed;
    s.pasteThatWaits();
    s.writeProgram(kWrittenTo);
    s.renameInEditorPane(kRenamed);
    s.quiet();
    std::array<Block, 300> arcLists;
    for (int n = 0; n < 300; ++n)
        arcLists[static_cast<std::size_t>(n)] = s.mirror(n);
    std::vector<std::string> arcNamed;
    for (const int n : c.notConfirmed)
        arcNamed.push_back(s.named(n));
    ASSERT_EQ(s.synth().storedOrder, std::vector<int>{kPastedAt});

    ASSERT_TRUE(s.rig.choose(MenuEditNames::kModelVortalux));
    ASSERT_FALSE(s.state().synth.VX_ARC);
    std::array<Block, 300> vortaluxLists;
    for (int n = 0; n < 300; ++n)
        vortaluxLists[static_cast<std::size_t>(n)] = s.mirror(n);
    const Block shown = s.state().editor.EVL_EDIT.GetData();
    s.finishWrites();

    // Every slot written on the ARC holds the user's program, or, where the
    // user was told, its own old one; no other slot changed.
    std::vector<int> written{kRenamed, kWrittenTo};
    for (int k = 0; k < kCopiedLast - kCopiedFirst + 1; ++k)
        written.push_back(kPastedAt + k);
    for (int n = 0; n < 300; ++n) {
        const auto slot = static_cast<std::size_t>(n);
        const Block now = s.synth().programs[slot].GetData();
        const bool wasWritten = std::find(written.begin(), written.end(), n) != written.end();
        const bool told = std::find(c.notConfirmed.begin(), c.notConfirmed.end(), n) != c.notConfirmed.end();
        VX_Program user;
        user.SetData(arcLists[slot]);
        if (wasWritten && now == heldToModel(user, false).GetData())
            continue;
        EXPECT_TRUE(now == old[slot] && (told || !wasWritten))
            << Declaration_Module::FormatPrg(n) << " holds " << s.synth().programs[slot].shownName()
            << (now == vortaluxLists[slot] ? ", the Vortalux bank's" : "");
    }
    for (int n = 0; n < 300; ++n)
        EXPECT_EQ(s.mirror(n), vortaluxLists[static_cast<std::size_t>(n)]) << "the Vortalux lists at " << n;
    EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), shown) << "nothing of the ARC lists became current";

    // Told once, of the ARC's programs, or not at all.
    if (c.notConfirmed.empty()) {
        EXPECT_TRUE(s.boxes().messages.empty());
    } else {
        ASSERT_EQ(s.boxes().messages.size(), 1u);
        const std::string& told = s.boxes().messages.front();
        for (const std::string& line : arcNamed)
            EXPECT_NE(told.find(line + " (Vortalux ARC bank)"), std::string::npos) << line << " in: " << told;
        for (std::size_t k = 0; k < c.notConfirmed.size(); ++k) {
            if (s.named(c.notConfirmed[k]) != arcNamed[k]) {
                EXPECT_EQ(told.find(s.named(c.notConfirmed[k])), std::string::npos)
                    << "the Vortalux program is not named: " << told;
            }
        }
    }

    // Both bank files, and the ARC lists selected again, keep what the user did.
    const auto bankFile = [&](bool arc) {
        return QXR_FileL_Module::readAllDataFile(
                   sim::fileBytes(s.rig.outside.settingsFile(App_Module::Data_File_Name(arc))))
            .value_or(std::vector<Block>{});
    };
    ASSERT_TRUE(s.rig.choose(MenuEditNames::kModelVortaluxARC));
    const std::vector<Block> arcFile = bankFile(true);
    const std::vector<Block> vortaluxFile = bankFile(false);
    ASSERT_EQ(arcFile.size(), 300u);
    ASSERT_EQ(vortaluxFile.size(), 300u);
    for (int n = 0; n < 300; ++n) {
        const auto slot = static_cast<std::size_t>(n);
        EXPECT_EQ(arcFile[slot], arcLists[slot]) << "the ARC bank file at " << n;
        EXPECT_EQ(s.mirror(n), arcLists[slot]) << "the ARC lists at " << n;
        EXPECT_EQ(vortaluxFile[slot], vortaluxLists[slot]) << "the Vortalux bank file at " << n;
    }
    EXPECT_EQ(s.name(kRenamed), kNewName.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    BankLists, ModelSwitchWhileWriting,
    ::testing::Values(SwitchWhileWriting{"AcknowledgementsSlow", 0, {}},
                      SwitchWhileWriting{"PasteAcknowledgementSwallowed", 2, {101, 102, 103, 104}},
                      SwitchWhileWriting{"RenameAcknowledgementSwallowed", 7, {kRenamed}}),
    [](const ::testing::TestParamInfo<SwitchWhileWriting>& info) { return std::string(info.param.name); });

// ---- Writes of one go through the queue ---------------------------------------

struct WriteOfOne {
    const char* name;
    bool pasteWaits;               // a paste of 101-105 waits for its acknowledgements first
    bool rename;                   // rename 051, else Write Program to 151
    int loseDump;                  // the n-th dump the synthesizer is sent is lost (0: none)
    std::vector<int> stored;       // what the synthesizer stores, in order
    std::vector<int> notConfirmed; // the slots the lists and the synthesizer end up differing at
};

void PrintTo(const WriteOfOne& w, std::ostream* os)
{
    *os << w.name;
}

class WriteOfOneProgram : public ::testing::TestWithParam<WriteOfOne> {};

TEST_P(WriteOfOneProgram, WaitsItsTurnAndIsNamedWhenNotConfirmed)
{
    const WriteOfOne& c = GetParam();
    Session s;
    ASSERT_TRUE(s.rig.online);
    s.synth().options.loseDump = c.loseDump;
    if (c.pasteWaits)
        s.pasteThatWaits();
    else
        s.synth().options.holdAcknowledgements = true;
    const int target = c.rename ? kRenamed : kWrittenTo;
    if (c.rename)
        s.renameInEditorPane(target);
    else
        s.writeProgram(target);
    s.quiet();
    // Behind the paste the write waits; alone it leaves at once (unless lost).
    const std::vector<int> storedFirst = c.pasteWaits ? std::vector<int>{kPastedAt}
                                         : c.loseDump == 1 ? std::vector<int>{}
                                                           : std::vector<int>{target};
    EXPECT_EQ(s.synth().storedOrder, storedFirst) << "nothing leaves before the acknowledgement it waits for";
    EXPECT_TRUE(s.boxes().messages.empty());

    s.finishWrites();
    EXPECT_EQ(s.synth().storedOrder, c.stored);
    EXPECT_EQ(s.differingSlotsAllTold(), c.notConfirmed);
    EXPECT_EQ(s.boxes().messages.size(), c.notConfirmed.empty() ? 0u : 1u);
    if (c.rename)
        EXPECT_EQ(s.name(target), kNewName.toStdString()) << "the lists keep the new name";
    else
        EXPECT_EQ(s.mirror(target), s.state().editor.EVL_EDIT.GetData()) << "the lists keep the program written";
}

INSTANTIATE_TEST_SUITE_P(
    BankLists, WriteOfOneProgram,
    ::testing::Values(
        WriteOfOne{"RenameBehindAPaste", true, true, 0, {100, 101, 102, 103, 104, kRenamed}, {}},
        WriteOfOne{"WriteProgramBehindAPaste", true, false, 0, {100, 101, 102, 103, 104, kWrittenTo}, {}},
        WriteOfOne{"RenameWithItsDumpLost", false, true, 1, {}, {kRenamed}},
        WriteOfOne{"WriteProgramWithItsDumpLost", false, false, 1, {}, {kWrittenTo}},
        WriteOfOne{"PasteDumpLostBehindWhichARenameWaits", true, true, 3, {100, 101, kRenamed}, {102, 103, 104}},
        WriteOfOne{"RenameDumpLostBehindAPaste", true, true, 6, {100, 101, 102, 103, 104}, {kRenamed}}),
    [](const ::testing::TestParamInfo<WriteOfOne>& info) { return std::string(info.param.name); });

// ---- The end of a run leaves an edit alone -------------------------------------

// The ways the user changes the program being edited, and an audition,
// which does not.
enum class EditWay {
    Knob,             // a knob of the filter page dragged
    PasteProgram,     // Edit > Paste Program (Edit > Copy Program at the start)
    TimbreTemplate,   // Templates > Timbre Templates, loaded from bank 2, a row clicked
    PatchMaker,       // the patch maker's whole-program row set to 007, sent after its delay
    MorpherSend,      // Sound Generators > Morpher, a click on the slider's groove
    TimbrePaste,      // Edit > Copy Timbre > Timbre A, Paste Timbre to > Timbre B
    LoadedProgram,    // File > Load Single Program
    RenameEditProgram, // Edit > Rename Program, a new name, OK
    InitializeProgram, // Edit > Initialize Program
    WriteCancelled,   // WRITE, then Cancel in the Write Program dialog
    Audition,         // the bank manager with "Use Loaded Data" lit, a row clicked
};

// The user's edit, made the user's way.
void makeTheEdit(Session& s, EditWay way)
{
    sim::WindowRig& rig = s.rig;
    switch (way) {
    case EditWay::Knob:
        ASSERT_GE(s.turnAKnob().first, 0);
        break;
    case EditWay::PasteProgram:
        ASSERT_TRUE(rig.choose("EditPasteProgram"));
        break;
    case EditWay::TimbreTemplate:
        ASSERT_NO_FATAL_FAILURE(sim::loadTimbreTemplate(rig, 3));
        break;
    case EditWay::PatchMaker: {
        ASSERT_TRUE(rig.choose("SoundGeneratorsPatchMaker"));
        auto* w = sim::WindowRig::openWindow<PatchMaker>();
        ASSERT_NE(w, nullptr);
        rig.outside.popups.answers = {6};
        hands::press(*w->GroupPrgA[0], {5, 5});
        ASSERT_TRUE(sim::processUntil([&] { return !w->TimerSend.isActive(); }));
        break;
    }
    case EditWay::MorpherSend:
        ASSERT_NO_FATAL_FAILURE(sim::sendFromMorpher(rig));
        break;
    case EditWay::TimbrePaste:
        ASSERT_TRUE(rig.choose("CopyTimbreTimbreA"));
        ASSERT_TRUE(rig.choose("PasteTimbretoTimbreB"));
        break;
    case EditWay::LoadedProgram: {
        VX_Program fromFile;
        fromFile.SetData(SimSynth::makeRecord(77));
        const QString path = rig.outside.tmp.path() + QStringLiteral("/loaded.vxprg");
        ASSERT_TRUE(sim::writeFileBytes(path, fromFile.Format_Program_EDIT(0)));
        rig.outside.dialogs.answerWith(path);
        ASSERT_TRUE(rig.choose("FileLoadSingleProgram"));
        break;
    }
    case EditWay::RenameEditProgram: {
        ASSERT_TRUE(rig.choose("EditRenameProgram"));
        renwin* dialog = sim::WindowRig::openWindow<renwin>();
        ASSERT_NE(dialog, nullptr);
        s.typeNewNameAndOk(*dialog);
        break;
    }
    case EditWay::InitializeProgram:
        ASSERT_TRUE(rig.choose("EditInitializeProgram"));
        break;
    case EditWay::WriteCancelled: {
        hands::clickMiddle(*rig.editor().QvzButW());
        ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() != nullptr; }));
        hands::clickMiddle(*sim::WindowRig::openWindow<writesnd>()->scl);
        ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() == nullptr; }));
        break;
    }
    case EditWay::Audition: {
        P_BANK* manager = s.openBankManager();
        ASSERT_NE(manager, nullptr);
        hands::clickMiddle(*manager->AutoBLD());
        ASSERT_TRUE(manager->AutoBLD()->Value);
        s.click(*manager->PrgGrid(), 30);
        break;
    }
    }
    rig.settle();
}

struct EditDuringAWrite {
    const char* name;
    bool writeProgramFirst;  // Write Program to 151 behind the paste, then the edit
    int pickFirst = -1;      // a row clicked behind the paste (its pick waits), then the edit
    EditWay edit = EditWay::Knob;
};

void PrintTo(const EditDuringAWrite& w, std::ostream* os)
{
    *os << w.name;
}

class EditDuringAWriteRun : public ::testing::TestWithParam<EditDuringAWrite> {};

TEST_P(EditDuringAWriteRun, IsNotReplacedWhenTheRunEnds)
{
    const EditDuringAWrite& c = GetParam();
    Session s;
    ASSERT_TRUE(s.rig.online);
    if (c.edit == EditWay::PasteProgram) {
        ASSERT_TRUE(s.rig.choose("EditCopyProgram")); // the program shown at the start
    }
    const std::vector<Block> pasted = s.pasteThatWaits();
    Block written;
    if (c.writeProgramFirst) {
        s.writeProgram(kWrittenTo);
        written = s.state().editor.EVL_EDIT.GetData();
        EXPECT_EQ(s.state().editor.CUR_PRG, kWrittenTo) << "the slot written becomes current at once";
    }
    if (c.pickFirst >= 0) {
        s.click(s.list(), c.pickFirst);
        s.quiet();
    }
    const std::int64_t current = s.state().editor.CUR_PRG;
    const Block before = s.state().editor.EVL_EDIT.GetData();
    makeTheEdit(s, c.edit);
    const Block edited = s.state().editor.EVL_EDIT.GetData();
    if (c.edit != EditWay::WriteCancelled) {
        EXPECT_NE(edited, before) << "the edit changed the program";
    }
    EXPECT_TRUE(s.queue().isWriting()) << "the edit came while the paste waited";

    s.finishWrites();
    for (std::size_t k = 0; k < pasted.size(); ++k)
        EXPECT_EQ(s.synth().programs[kPastedAt + k].GetData(), pasted[k]);
    if (c.writeProgramFirst) {
        EXPECT_EQ(s.mirror(kWrittenTo), written);
        EXPECT_EQ(s.synth().programs[kWrittenTo].GetData(), written);
    }
    EXPECT_TRUE(s.differingSlotsAllTold().empty());
    EXPECT_TRUE(s.boxes().messages.empty());
    if (c.edit == EditWay::Audition) {
        // Only heard: the pick held for the writes acts.
        EXPECT_EQ(s.state().editor.CUR_PRG, c.pickFirst);
        EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), s.mirror(c.pickFirst));
        EXPECT_EQ(s.synth().currentProgram, c.pickFirst);
        EXPECT_EQ(s.synth().editBuffer.GetData(), s.mirror(c.pickFirst));
        return;
    }
    EXPECT_EQ(s.state().editor.CUR_PRG, current) << "the edited program stays current";
    EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), edited) << "the editor keeps the edit";
    EXPECT_EQ(s.synth().editBuffer.GetData(), edited) << "the synthesizer keeps the edit";
    if (c.pickFirst >= 0) {
        const QModelIndexList rows = s.list().selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(s.list().get_ITEM(rows.front().row()), current) << "the list shows the program edited";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BankLists, EditDuringAWriteRun,
    ::testing::Values(EditDuringAWrite{"KnobOnTheSlotWrittenBehindAPaste", true},
                      EditDuringAWrite{"KnobDuringThePastesOwnRun", false},
                      EditDuringAWrite{"KnobAfterAPickThatWaits", false, 7},
                      EditDuringAWrite{"PasteProgramAfterAPickThatWaits", false, 7, EditWay::PasteProgram},
                      EditDuringAWrite{"TimbreTemplateAfterAPickThatWaits", false, 7, EditWay::TimbreTemplate},
                      EditDuringAWrite{"PatchMakerAfterAPickThatWaits", false, 7, EditWay::PatchMaker},
                      EditDuringAWrite{"MorpherSendAfterAPickThatWaits", false, 7, EditWay::MorpherSend},
                      EditDuringAWrite{"TimbrePasteAfterAPickThatWaits", false, 7, EditWay::TimbrePaste},
                      EditDuringAWrite{"LoadedProgramAfterAPickThatWaits", false, 7, EditWay::LoadedProgram},
                      EditDuringAWrite{"RenameOfTheEditProgramAfterAPickThatWaits", false, 7,
                                       EditWay::RenameEditProgram},
                      EditDuringAWrite{"InitializeProgramAfterAPickThatWaits", false, 7, EditWay::InitializeProgram},
                      EditDuringAWrite{"WriteCancelledAfterAPickThatWaits", false, 7, EditWay::WriteCancelled},
                      EditDuringAWrite{"PasteProgramDuringThePastesOwnRun", false, -1, EditWay::PasteProgram},
                      EditDuringAWrite{"AnAuditionLetsThePickAct", false, 7, EditWay::Audition}),
    [](const ::testing::TestParamInfo<EditDuringAWrite>& info) { return std::string(info.param.name); });

// With nothing done meanwhile, the end of the write still makes the slot
// written the current program on the synthesizer as in the editor.
TEST(WriteProgramBehindAPaste, WithNothingDoneMeanwhileTheSlotIsSelectedWhenItsDumpIsStored)
{
    Session s;
    ASSERT_TRUE(s.rig.online);
    s.pasteThatWaits();
    s.writeProgram(kWrittenTo);
    const Block written = s.state().editor.EVL_EDIT.GetData();
    EXPECT_NE(s.synth().currentProgram, kWrittenTo) << "not before its dump is stored";
    s.finishWrites();
    EXPECT_EQ(s.state().editor.CUR_PRG, kWrittenTo);
    EXPECT_EQ(s.synth().currentProgram, kWrittenTo);
    EXPECT_EQ(s.synth().editBuffer.GetData(), written);
    EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), written);
}

// ---- The Write Program dialog open while a run ends ---------------------------

struct DialogAcrossARunsEnd {
    const char* name;
    int pickFirst;  // a row clicked during the paste, before WRITE (-1: none)
    bool ok;        // OK to 151 under "KEEPME", else Cancel
};

void PrintTo(const DialogAcrossARunsEnd& w, std::ostream* os)
{
    *os << w.name;
}

class WriteProgramOpenAcrossARunsEnd : public ::testing::TestWithParam<DialogAcrossARunsEnd> {};

// Healthy timing: every answer a wire's time late. 001-020 pasted at 201,
// WRITE while the paste is being written; the paste ends while the dialog
// is open. The dialog writes what the editor showed when it opened, and
// nothing replaces the edit program meanwhile.
TEST_P(WriteProgramOpenAcrossARunsEnd, WritesWhatTheEditorShowedWhenItOpened)
{
    const DialogAcrossARunsEnd& c = GetParam();
    constexpr int kFirst = 0, kLast = 19, kAt = 200;
    Session s;
    ASSERT_TRUE(s.rig.online);
    s.synth().options.replyDelayMs = DUMP_Class::wireMs(sysex::kProgramDumpSize);
    s.click(s.list(), kFirst);
    s.click(s.list(), kLast, Qt::LeftButton, Qt::ShiftModifier);
    s.rig.settle();
    s.menu(s.list(), kFirst, BankListPlans::kCopy);
    std::vector<Block> pasted;
    for (int n = kFirst; n <= kLast; ++n)
        pasted.push_back(s.mirror(n));
    s.click(s.list(), kAt);
    s.rig.settle();
    s.menu(s.list(), kAt, BankListPlans::kPaste);
    // Half a second on: four programs stored.
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().storedOrder.size() >= 4u; }));
    if (c.pickFirst >= 0)
        s.click(s.list(), c.pickFirst);
    hands::clickMiddle(*s.rig.editor().QvzButW());
    ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() != nullptr; }));
    writesnd& dialog = *sim::WindowRig::openWindow<writesnd>();
    ASSERT_TRUE(s.queue().isWriting()) << "the dialog opened while the paste was being written";
    const Block shown = s.state().editor.EVL_EDIT.GetData();
    const std::int64_t current = s.state().editor.CUR_PRG;
    EXPECT_EQ(dialog.WriteProg->sper->text().toStdString(), s.state().editor.EVL_EDIT.trimName());

    // The paste ends while the dialog is open.
    ASSERT_TRUE(sim::processUntil([&] { return !s.queue().isWriting(); }));
    s.rig.settle();
    ASSERT_EQ(sim::WindowRig::openWindow<writesnd>(), &dialog);
    EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), shown) << "the run's end left the edit program alone";

    const Block before = s.mirror(kWrittenTo);
    VX_Program expect;
    expect.SetData(shown);
    if (c.ok) {
        WriteProgContainer& panel = *dialog.WriteProg;
        panel.sper->selectAll();
        sim::typeText(*panel.sper, QStringLiteral("KEEPME"));
        List_BoxClass& slotList = *panel.PRG_LIST;
        QTreeWidgetItem* row = slotList.topLevelItem(kWrittenTo);
        ASSERT_NE(row, nullptr);
        slotList.scrollToItem(row);
        hands::click(*slotList.viewport(), slotList.visualItemRect(row).center());
        ASSERT_EQ(slotList.ListIndex(), kWrittenTo);
        expect.SetNameText("KEEPME");
        expect.SetCat(panel.categX);
        hands::clickMiddle(*dialog.oks);
    } else {
        hands::clickMiddle(*dialog.scl);
    }
    ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() == nullptr; }));
    ASSERT_TRUE(sim::processUntil([&] { return !s.queue().isWriting(); }));
    s.rig.settle();

    for (int k = 0; k <= kLast - kFirst; ++k) {
        EXPECT_EQ(s.mirror(kAt + k), pasted[static_cast<std::size_t>(k)]) << "the lists keep the paste at " << kAt + k;
        EXPECT_EQ(s.synth().programs[static_cast<std::size_t>(kAt + k)].GetData(), pasted[static_cast<std::size_t>(k)]);
    }
    if (c.ok) {
        EXPECT_EQ(s.mirror(kWrittenTo), expect.GetData()) << "151 holds the program shown at WRITE";
        EXPECT_EQ(s.name(kWrittenTo), "KEEPME");
        EXPECT_EQ(s.synth().programs[kWrittenTo].GetData(), expect.GetData());
        EXPECT_EQ(s.state().editor.CUR_PRG, kWrittenTo);
        EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), expect.GetData());
    } else {
        EXPECT_EQ(s.mirror(kWrittenTo), before);
        EXPECT_EQ(s.state().editor.CUR_PRG, current);
        EXPECT_EQ(s.state().editor.EVL_EDIT.GetData(), shown) << "the editor keeps what it showed";
        EXPECT_EQ(s.synth().editBuffer.GetData(), shown);
    }
    EXPECT_TRUE(s.differingSlotsAllTold().empty());
    EXPECT_TRUE(s.boxes().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(BankLists, WriteProgramOpenAcrossARunsEnd,
                         ::testing::Values(DialogAcrossARunsEnd{"OkWithNothingPicked", -1, true},
                                           DialogAcrossARunsEnd{"OkWithAPickHeldBeforeWrite", 7, true},
                                           DialogAcrossARunsEnd{"CancelWithAPickHeldBeforeWrite", 7, false}),
                         [](const ::testing::TestParamInfo<DialogAcrossARunsEnd>& info) {
                             return std::string(info.param.name);
                         });

} // namespace vx::writesofone
