// The editor's menu commands end to end with the simulated synthesizer:
// what each sends, what it leaves in the edit program, the bank mirror and
// the files, and the windows it opens through the command dispatch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QMenuBar>

#include "controls/PrefWin.h"
#include "globals/GlbW.h"
#include "lists/List_BoxClass.h"
#include "midisetup/DebugWin.h"
#include "midisetup/MidiWindows.h"

#include "controls/RenameDialog.h"
#include "filesapp/FilesAppFakes.h"
#include "files/SysexFileDialogs.h"
#include "menus/CommandRig.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

namespace vx {
namespace {

using menutest::CommandRig;

// A value of parameter `index` other than the edit program's.
std::int64_t otherValue(const VX_Program& program, int index)
{
    const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(index)];
    const std::int64_t now = program.VX_Decode()[static_cast<std::size_t>(index)];
    return now == d.Max ? d.Min : now + 1;
}

std::int64_t valueOf(const VX_Program& program, int index)
{
    return program.VX_Decode()[static_cast<std::size_t>(index)];
}

constexpr int kCutoffA = 47; // a plain timbre A parameter

struct EditorCommandsTest : ::testing::Test {
    CommandRig rig;
    void SetUp() override { ASSERT_TRUE(rig.ready); }
    // An edit made on screen: shown, kept in the record and sent.
    std::int64_t edit(int index)
    {
        const std::int64_t value = otherValue(rig.state().editor.EVL_EDIT, index);
        rig.engine().senders().Execute_Param_Send(index, value);
        rig.settle();
        return value;
    }
};

TEST_F(EditorCommandsTest, EveryCommandOfTheBarHasAHandlerAndIsEnabled)
{
    for (const QAction* action : rig.bar->commands())
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // The 57 commands of the bar and the two sysex-file commands no bar holds.
    EXPECT_EQ(rig.bar->commands().size(), 57u);
    EXPECT_EQ(rig.commands->handlers().names().size(), 59u);
}

TEST_F(EditorCommandsTest, TheSysexFileCommandsAreReachedByTheirNames)
{
    const auto run = [&](const char* name) {
        const std::optional<bool> handled = rig.commands->handlers().run(name);
        rig.settle();
        return handled.value_or(false);
    };
    for (const char* name : {"FileLoadSysexFile", "FileSaveAllDataasSysexfile"})
        EXPECT_EQ(rig.bar->item(name), nullptr) << name << ": no bar holds it";

    // Saving writes the bank as 300 program dumps under the chosen name.
    const QString path = rig.outside.tmp.path() + QStringLiteral("/everything");
    rig.outside.dialogs.answerWith(path);
    EXPECT_TRUE(run("FileSaveAllDataasSysexfile"));
    EXPECT_EQ(rig.outside.dialogs.asked.back().title, "Save Raw Sysex Data As");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), 112800);
    saved.close();

    // Loading reads the chosen file whole, and the bank stays as it was.
    const auto bank = rig.state().bank.EVL_PROG;
    rig.outside.dialogs.answerWith(path);
    EXPECT_TRUE(run("FileLoadSysexFile"));
    EXPECT_EQ(rig.outside.dialogs.asked.back().title, "Load Raw Sysex Data");
    ASSERT_NE(rig.app->sysexFiles(), nullptr);
    EXPECT_EQ(rig.app->sysexFiles()->FILEMANData.size(), 112800u);
    EXPECT_EQ(rig.state().bank.EVL_PROG, bank);

    // While the intro shows, neither acts.
    rig.editor().ON_Intro = true;
    const auto asked = rig.outside.dialogs.asked.size();
    EXPECT_TRUE(run("FileLoadSysexFile"));
    EXPECT_TRUE(run("FileSaveAllDataasSysexfile"));
    EXPECT_EQ(rig.outside.dialogs.asked.size(), asked);
}

TEST_F(EditorCommandsTest, InitializeLoadsTheInitialProgramAndSendsItWithoutAQuestion)
{
    edit(kCutoffA);
    const int dumps = rig.synth().counters.editDumps;
    EXPECT_TRUE(rig.choose("EditInitializeProgram"));
    const Block initial = wiringtest::factoryRecord(rig.app->context().resources().thevorta(), 299);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), initial);
    EXPECT_EQ(rig.synth().counters.editDumps, dumps + 1);
    EXPECT_EQ(rig.synth().editBuffer.GetData(), initial);
}

TEST_F(EditorCommandsTest, RenameKeepsTheEditsMadeBefore)
{
    const std::int64_t value = edit(kCutoffA);
    EXPECT_TRUE(rig.choose("EditRenameProgram"));
    EXPECT_EQ(rig.rename.modes, std::vector<std::string>{"ED"});
    EXPECT_EQ(rig.synth().editBuffer.Name(), "Renamed     ");
    EXPECT_EQ(valueOf(rig.synth().editBuffer, kCutoffA), value);
    EXPECT_EQ(valueOf(rig.state().editor.EVL_EDIT, kCutoffA), value);
}

TEST_F(EditorCommandsTest, RenameProgramOpensTheEditorsRenameDialogAndItsOkSendsTheName)
{
    // The program's own wiring, not the rig's stand-in.
    ASSERT_NE(rig.programRename, nullptr);
    rig.app->menus()->commands().services().rename = rig.programRename;
    EXPECT_TRUE(rig.choose("EditRenameProgram"));
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Typex, QStringLiteral("ED"));
    EXPECT_EQ(dialog->EText->text(), trimmedProgramName(rig.state().editor.EVL_EDIT.Name()));
    dialog->EText->setText(QStringLiteral("Menu Named"));
    dialog->PushButton2_Action();
    rig.settle();
    EXPECT_EQ(sim::WindowRig::openWindow<renwin>(), nullptr);
    EXPECT_EQ(rig.synth().editBuffer.Name(), "Menu Named  ");
}

TEST_F(EditorCommandsTest, CopyAndPasteProgramGoThroughElementZeroOfTheClipboard)
{
    // An empty clipboard pastes and sends nothing.
    int dumps = rig.synth().counters.editDumps;
    rig.choose("EditPasteProgram");
    EXPECT_EQ(rig.synth().counters.editDumps, dumps);

    const std::int64_t value = edit(kCutoffA);
    const Block copied = rig.state().editor.EVL_EDIT.GetData();
    rig.state().bank.COPY_PROG_COUNT = 5;
    rig.choose("EditCopyProgram");
    EXPECT_EQ(rig.state().bank.COPY_PROG_COUNT, 1);
    EXPECT_EQ(rig.state().bank.COPY_PRG[0].GetData(), copied);

    rig.choose("EditInitializeProgram");
    EXPECT_NE(rig.state().editor.EVL_EDIT.GetData(), copied); // the clipboard holds its own copy
    dumps = rig.synth().counters.editDumps;
    rig.choose("EditPasteProgram");
    EXPECT_EQ(rig.synth().counters.editDumps, dumps + 1);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), copied);
    EXPECT_EQ(valueOf(rig.synth().editBuffer, kCutoffA), value);
}

TEST_F(EditorCommandsTest, ATimbreCopiedAndPastedIntoTheOtherIsShownAndSent)
{
    // Nothing copied yet: pasting sends nothing.
    const int dumps = rig.synth().counters.editDumps;
    rig.choose("PasteTimbretoTimbreB");
    EXPECT_EQ(rig.synth().counters.editDumps, dumps);

    const std::int64_t value = edit(kCutoffA);
    rig.choose("CopyTimbreTimbreA");
    rig.choose("PasteTimbretoTimbreB");
    EXPECT_EQ(rig.synth().counters.editDumps, dumps + 1);
    const Block record = rig.state().editor.EVL_EDIT.GetData();
    EXPECT_TRUE(std::equal(record.begin() + 16, record.begin() + 124, record.begin() + 124));
    EXPECT_EQ(valueOf(rig.synth().editBuffer, kCutoffA + 80), value);
    EXPECT_EQ(rig.synth().editBuffer.GetData(), record);
}

TEST_F(EditorCommandsTest, TransmitSendsTheEditProgramWithItsEditsAndReceiveTakesTheSynthesizers)
{
    const std::int64_t value = edit(kCutoffA);
    rig.synth().editBuffer.SetData(SimSynth::makeRecord(77));
    rig.choose("MIDITransmitCurrentProgram");
    EXPECT_EQ(rig.synth().editBuffer.GetData(), rig.state().editor.EVL_EDIT.GetData());
    EXPECT_EQ(valueOf(rig.synth().editBuffer, kCutoffA), value);

    rig.synth().editBuffer.SetData(SimSynth::makeRecord(78));
    const int requests = rig.synth().counters.currentRequests;
    rig.choose("MIDIReceiveCurrentProgram");
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), SimSynth::makeRecord(78));
    EXPECT_EQ(rig.writeDialog(), nullptr);
}

TEST_F(EditorCommandsTest, WriteAsksForTheEditBufferThenOkWritesItToTheChosenSlot)
{
    rig.synth().editBuffer.SetData(SimSynth::makeRecord(79));
    const int requests = rig.synth().counters.currentRequests;
    EXPECT_TRUE(rig.bar->choose("EditWriteProgram"));
    EXPECT_EQ(rig.writeDialog(), nullptr); // the request goes first
    rig.settle();
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
    writesnd* dialog = rig.writeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), SimSynth::makeRecord(79));
    EXPECT_EQ(dialog->WriteProg->sper->text().toStdString(), rig.state().editor.EVL_EDIT.trimName());

    dialog->WriteProg->sper->setText(QStringLiteral("WRITTEN"));
    dialog->WriteProg->PRG_LIST->setListIndex(123);
    dialog->oks->click();
    rig.settle();
    EXPECT_EQ(rig.writeDialog(), nullptr) << "OK closes the dialog";
    const Block written = rig.state().editor.EVL_EDIT.GetData();
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Name(), "WRITTEN     ");
    EXPECT_EQ(rig.synth().programs[123].GetData(), written) << "the synthesizer stores it in the slot";
    EXPECT_EQ(rig.state().bank.EVL_PROG[123].GetData(), written);
    EXPECT_EQ(rig.state().editor.CUR_PRG, 123);

    // The next write command opens a fresh dialog.
    rig.choose("EditWriteProgram");
    ASSERT_NE(rig.writeDialog(), nullptr);
    rig.writeDialog()->scl->click();
    rig.settle();
    EXPECT_EQ(rig.writeDialog(), nullptr);
}

TEST_F(EditorCommandsTest, GlobalSettingsOpensTheGlobalsWindowWhichAsksForTheGlobalData)
{
    rig.synth().heardMessages.clear();
    EXPECT_EQ(rig.state().windows.Win_Main, 0);
    rig.choose("MIDIGlobalSettings");
    GlbW* glbw = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = dynamic_cast<GlbW*>(w); g && g->isVisible())
            glbw = g;
    ASSERT_NE(glbw, nullptr);
    EXPECT_TRUE(glbw->isVisible());
    EXPECT_EQ(rig.state().windows.Win_Main, 1);
    const auto channel = static_cast<std::uint8_t>(0x30 | rig.state().synth.MIDI_CH);
    const std::vector<std::uint8_t> request{0xF0, 0x42, channel, 0x00, 0x01, 0x18, 0x0E, 0xF7};
    EXPECT_NE(std::find(rig.synth().heardMessages.begin(), rig.synth().heardMessages.end(), request),
              rig.synth().heardMessages.end());
    // The favourites show the bank mirror's program names.
    rig.state().bank.EVL_PROG[7].SetNameText("Fav Seven");
    EXPECT_EQ(rig.state().VX.GlbV[131].valueText(7), "007 Fav Seven   ");
    // The answer to the request has arrived (a dump arriving later would
    // open the window again, as it should).
    ASSERT_TRUE(sim::processUntil([&] { return !rig.outside.service.hasPendingInput(); }));
    rig.settle();
    glbw->close();
    EXPECT_TRUE(sim::processUntil([&] { return rig.state().windows.Win_Main == 0; }));
}

TEST_F(EditorCommandsTest, MidiCommandsOpenTheSetupAndTheDiagnosticWindows)
{
    MidiWindows& midi = rig.app->midiWindows();
    rig.choose("meuMIDISet");
    ASSERT_NE(midi.setup.window(), nullptr);
    EXPECT_TRUE(midi.setup.window()->isVisible());
    EXPECT_EQ(rig.state().windows.Win_MIDI_IO, 1);
    midi.setup.window()->close();
    rig.settle();
    EXPECT_EQ(rig.state().windows.Win_MIDI_IO, 0);

    // The two diagnostic commands are the editor's (MIDI > Sysex Log and
    // Parameter Table), reached here by name.
    const auto run = [&](const char* name) {
        const std::optional<bool> handled = rig.commands->handlers().run(name);
        rig.settle();
        return handled.value_or(false);
    };
    EXPECT_TRUE(run("Debug_Window"));
    ASSERT_NE(midi.debug.logWindow(), nullptr);
    EXPECT_NE(rig.app->context().views().messageLog, nullptr);
    EXPECT_TRUE(run("Debug_Seq_Data"));
    EXPECT_NE(midi.debug.tableWindow(), nullptr);

    // During the intro neither diagnostic command acts.
    midi.debug.logWindow()->close();
    rig.settle();
    EXPECT_EQ(rig.app->context().views().messageLog, nullptr);
    rig.editor().ON_Intro = true;
    EXPECT_TRUE(run("Debug_Window"));
    EXPECT_EQ(midi.debug.logWindow(), nullptr);
}

TEST_F(EditorCommandsTest, ASavedSingleProgramHoldsTheEditsAndLoadsBackIntoTheEditor)
{
    const std::int64_t value = edit(kCutoffA);
    const QString path = rig.outside.tmp.path() + QStringLiteral("/one.vxprg");
    rig.outside.dialogs.answerWith(path);
    rig.choose("FileSaveSingleProgram");
    const Block saved = filestest::readFile(path);
    ASSERT_EQ(saved.size(), 374u);
    VX_Program fromFile;
    ASSERT_TRUE(fromFile.setSysexDat(saved));
    EXPECT_EQ(valueOf(fromFile, kCutoffA), value);
    EXPECT_EQ(rig.outside.dialogs.asked.back().title, "Save Vortalux Program");

    rig.choose("EditInitializeProgram");
    rig.outside.dialogs.answerWith(path);
    rig.choose("FileLoadSingleProgram");
    EXPECT_EQ(valueOf(rig.state().editor.EVL_EDIT, kCutoffA), value);
    EXPECT_EQ(valueOf(rig.synth().editBuffer, kCutoffA), value);
}

TEST_F(EditorCommandsTest, SwitchingTheModelSavesTheBankOfTheModelLeft)
{
    ASSERT_TRUE(rig.state().synth.VX_ARC); // a first run starts with the ARC model
    EXPECT_TRUE(rig.bar->isChecked(MenuEditNames::kModelVortaluxARC));
    rig.state().bank.EVL_PROG[5].SetData(SimSynth::makeRecord(90));

    rig.choose(MenuEditNames::kModelVortalux);
    EXPECT_FALSE(rig.state().synth.VX_ARC);
    EXPECT_TRUE(rig.bar->isChecked(MenuEditNames::kModelVortalux));
    EXPECT_FALSE(rig.bar->isChecked(MenuEditNames::kModelVortaluxARC));
    EXPECT_EQ(rig.state().editor.DispIndex, 0); // the programs page
    const Block file = filestest::readFile(rig.outside.settingsFile("thevorta_arc.dat"));
    ASSERT_GE(file.size(), 13u + 316u * 6u);
    EXPECT_EQ(Block(file.begin() + 13 + 316 * 5, file.begin() + 13 + 316 * 6), SimSynth::makeRecord(90));
    EXPECT_NE(rig.state().bank.EVL_PROG[5].GetData(), SimSynth::makeRecord(90));

    // Choosing the model in force reloads nothing.
    rig.state().bank.EVL_PROG[7].SetData(SimSynth::makeRecord(91));
    rig.choose(MenuEditNames::kModelVortalux);
    EXPECT_EQ(rig.state().bank.EVL_PROG[7].GetData(), SimSynth::makeRecord(91));
    EXPECT_TRUE(rig.bar->isChecked(MenuEditNames::kModelVortalux));

    // And back: the ARC bank comes back as it was saved.
    rig.choose(MenuEditNames::kModelVortaluxARC);
    EXPECT_EQ(rig.state().bank.EVL_PROG[5].GetData(), SimSynth::makeRecord(90));
}

TEST_F(EditorCommandsTest, DuringTheIntroOnlyRenameAddToLibraryAndTheModelItemsAct)
{
    rig.editor().ON_Intro = true;
    const int dumps = rig.synth().counters.editDumps;
    for (const char* name : {"EditInitializeProgram", "MIDITransmitCurrentProgram", "ParametersSyncEditingofTimbreAB",
                             "FileVortaluxBankManagerLibrarian", "AppleAbout", "FileQuit"})
        EXPECT_TRUE(rig.choose(name)) << name; // handled, and nothing done
    EXPECT_EQ(rig.synth().counters.editDumps, dumps);
    EXPECT_FALSE(rig.state().editor.PAR_SYNC);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w != &rig.editor()) << w->windowTitle().toStdString() << " opened";
    EXPECT_FALSE(rig.editor().ON_About);
    EXPECT_TRUE(rig.outside.messages.yesNoAsked.empty());

    rig.choose("EditRenameProgram");
    rig.choose("EditAddtoLibrary");
    rig.choose(MenuEditNames::kModelVortalux);
    EXPECT_EQ(rig.rename.modes.size(), 1u);
    EXPECT_EQ(rig.library.offered.size(), 1u);
    EXPECT_FALSE(rig.state().synth.VX_ARC);
}

TEST_F(EditorCommandsTest, SyncEditingTogglesTheSwitchTheLedsAndTheTickTogether)
{
    rig.choose("ParametersSyncEditingofTimbreAB");
    EXPECT_TRUE(rig.state().editor.PAR_SYNC);
    EXPECT_TRUE(rig.bar->isChecked(MenuEditNames::kSyncEditing));
    const std::int64_t value = edit(kCutoffA);
    EXPECT_EQ(valueOf(rig.synth().editBuffer, kCutoffA + 80), value);
    rig.editor().SetParamSync(); // as an LED click does
    EXPECT_FALSE(rig.state().editor.PAR_SYNC);
    EXPECT_FALSE(rig.bar->isChecked(MenuEditNames::kSyncEditing));
}

// The window commands are in the table of ways in (window_ways_in_test.cpp).
TEST_F(EditorCommandsTest, SnapshotHelpAboutFullScreenAndQuitCommandsAct)
{
    rig.choose("SnapShotAddSnapshot");
    ASSERT_EQ(rig.snapshots.list.size(), 1u);
    EXPECT_EQ(rig.snapshots.list[0].GetData(), rig.state().editor.EVL_EDIT.GetData());
    rig.choose("HelpHelpOnLine");
    ASSERT_EQ(rig.urls.opened.size(), 1u);
    EXPECT_TRUE(rig.urls.opened[0].startsWith(QStringLiteral("file:")));
    // The README the build placed beside the resources.
    EXPECT_TRUE(QFileInfo(QUrl(rig.urls.opened[0]).toLocalFile()).isFile()) << rig.urls.opened[0].toStdString();
    rig.choose("AppleAbout");
    EXPECT_TRUE(rig.editor().ON_About);
    rig.choose("DisplayFullScreen");
    rig.choose("FileQuit");
    EXPECT_TRUE(rig.editor().isFullScreen());
    EXPECT_FALSE(rig.bar->isVisible()); // hidden in full screen
    // Quit asks the question; No keeps the window.
    EXPECT_EQ(rig.outside.messages.yesNoAsked.size(), 1u);
    EXPECT_FALSE(rig.state().session.QUITED);
}

TEST_F(EditorCommandsTest, PreferencesOpenOneWindowThatWritesTheFileWhenItCloses)
{
    rig.choose("FilePreferences");
    rig.choose("FilePreferences");
    const auto windows = rig.editor().findChildren<PrefWin*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    windows[0]->ECcom[1]->setCurrentIndex(1);
    windows[0]->close();
    rig.settle();
    const Block file = filestest::readFile(rig.outside.settingsFile("tq48rf.ini"));
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(rig.state().prefs.Pref_Control[1], 1);
}

TEST_F(EditorCommandsTest, BankTransfersOpenTheirWindowsAndSendNothingBeforeStart)
{
    const int dumps = rig.synth().counters.programDumps;
    const int requests = rig.synth().counters.programRequests;
    rig.choose("MIDIReceiveUserBank201300");
    EXPECT_EQ(rig.state().engine.Receive_TYPE, BankReceiveView::kReceiveUser);
    rig.choose("MIDITransmitUserBank201300");
    EXPECT_EQ(rig.outside.runner.shown, 1);
    EXPECT_EQ(rig.synth().counters.programDumps, dumps);
    EXPECT_EQ(rig.synth().counters.programRequests, requests);
}

TEST_F(EditorCommandsTest, FileCommandsAskWithTheirTitlesAndSuggestedNames)
{
    rig.choose("FileSaveUserBank101200");
    rig.choose("FileSaveVortaluxData");
    rig.choose("FileLoadVortaluxData");
    rig.choose("FileLoadUserBank201300");
    const auto& asked = rig.outside.dialogs.asked;
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].title, "Save Vortalux Program Bank");
    EXPECT_EQ(asked[0].suggested, "Vortalux User Bank");
    EXPECT_EQ(asked[1].title, "Save Vortalux Data");
    EXPECT_EQ(asked[2].title, "Load Vortalux Program Data");
    EXPECT_EQ(asked[3].title, "Load Vortalux Program Bank");
}

TEST_F(EditorCommandsTest, AValueBoxOfAnOscillatorTypeOpensTheChooserThroughTheEngine)
{
    const int shown = rig.outside.runner.shown;
    const int changes = rig.synth().counters.paramChanges;
    rig.engine().senders().SendParamChange(99, 28, 0);
    rig.settle();
    EXPECT_EQ(rig.outside.runner.shown, shown + 1);
    EXPECT_EQ(rig.synth().counters.paramChanges, changes); // the chooser sends what is chosen in it
}

} // namespace
} // namespace vx
