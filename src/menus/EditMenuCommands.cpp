#include "menus/EditMenuCommands.h"

#include "program/Copy_Module.h"
#include "files/FileManager.h"
#include "files/SysexFileDialogs.h"
#include "midi/BankReceive.h"
#include "midi/DUMP_Class.h"
#include "midi/Dump_req_Module.h"
#include "midi/EngineViews.h"
#include "midi/VX_MIDI_Module.h"
#include "program/ProgramServices.h"

namespace vx {


MenuHandlers MenuBarAppHandlers(ModPop& pop, FeatureWindows& windows)
{
    MenuHandlers handlers;
    handlers.add(MenuBarAppNames::kBankManager, [&pop] {
        pop.OpenByCode(CommandCode::kBankManager, 0, 0);
        return true;
    });
    handlers.add(MenuBarAppNames::kEditPanel, [&windows] {
        windows.showWindow(FeatureWindow::Editor);
        return true;
    });
    return handlers;
}

template <typename F>
void EditMenuCommands::add(std::string_view name, F action, bool gated)
{
    m_handlers.add(name, [this, action, gated]() -> bool {
        if (gated && m_services.editor && m_services.editor->ON_Intro())
            return true;
        return action();
    });
}

EditMenuCommands::EditMenuCommands(ProgramParts state, Copy_Module& clipboards, EditMenuServices services)
    : m_state(state), m_clipboards(clipboards), m_services(std::move(services))
{
    add("FileLoadVortaluxData", [this] { return FileLoadVortaluxData_Action(); });
    add("FileSaveVortaluxData", [this] { return FileSaveVortaluxData_Action(); });
    add("FileLoadUserBank201300", [this] { return FileLoadUserBank201300_Action(); });
    add("FileSaveUserBank001100", [this] { return FileSaveUserBank_Action(0, 99); });
    add("FileSaveUserBank101200", [this] { return FileSaveUserBank_Action(100, 199); });
    add("FileSaveUserBank201300", [this] { return FileSaveUserBank_Action(200, 299); });
    add("FileLoadSingleProgram", [this] { return FileLoadSingleProgram_Action(); });
    add("FileSaveSingleProgram", [this] { return FileSaveSingleProgram_Action(); });
    add("FileVortaluxBankManagerLibrarian", [this] { return FileVortaluxBankManagerLibrarian_Action(); });
    add("FilePhantomBanks", [this] { return FilePhantomBanks_Action(); });
    add("FilePreferences", [this] { return FilePreferences_Action(); });
    add("FileQuit", [this] { return FileQuit_Action(); });
    // No bar holds these two; they stay registered so that an item of either
    // name would run them.
    add("FileLoadSysexFile", [this] { return FileLoadSysexFile_Action(); });
    add("FileSaveAllDataasSysexfile", [this] { return FileSaveAllDataasSysexfile_Action(); });

    add("EditPasteProgram", [this] { return EditPasteProgram_Action(); });
    add("EditCopyProgram", [this] { return EditCopyProgram_Action(); });
    add("EditWriteProgram", [this] { return EditWriteProgram_Action(); });
    add("EditAddtoLibrary", [this] { return EditAddtoLibrary_Action(); }, false);
    add("EditRenameProgram", [this] { return EditRenameProgram_Action(); }, false);
    add("EditInitializeProgram", [this] { return EditInitializeProgram_Action(); });
    add("CopyTimbreTimbreA", [this] { return CopyTimbre_Action(0); });
    add("CopyTimbreTimbreB", [this] { return CopyTimbre_Action(1); });
    add("PasteTimbretoTimbreA", [this] { return PasteTimbre_Action(0); });
    add("PasteTimbretoTimbreB", [this] { return PasteTimbre_Action(1); });

    add("meuMIDISet", [this] { return meuMIDISet_Action(); });
    add("MIDIGlobalSettings", [this] { return MIDIGlobalSettings_Action(); });
    add("MIDIReceiveCurrentProgram", [this] { return MIDIReceiveCurrentProgram_Action(); });
    add("MIDITransmitCurrentProgram", [this] { return MIDITransmitCurrentProgram_Action(); });
    add("MIDIReceiveAllProgramData", [this] { return MIDIReceive_Action(BankReceiveView::kReceiveAll); });
    add("MIDITransmitAllProgramData", [this] { return MIDITransmitAllProgramData_Action(); });
    add("MIDIReceiveUserBank201300", [this] { return MIDIReceive_Action(BankReceiveView::kReceiveUser); });
    add("MIDITransmitUserBank201300", [this] { return MIDITransmitUserBank201300_Action(); });

    const std::string_view pages[] = {"ParametersViewPrograms", "ParametersOscillators", "ParametersFilterAmp",
                                      "ParametersEG1andEG2",    "ParametersLFO",         "ParametersVirtualParameters",
                                      "ParametersVocoder",      "ParametersARPandEffect"};
    for (std::int64_t page = 0; page < 8; ++page)
        add(pages[page], [this, page] { return ParametersPage_Action(page); });
    add("ParametersTheLasyChanged", [this] { return ParametersTheLasyChanged_Action(); });
    add("ParametersSyncEditingofTimbreAB", [this] { return ParametersSyncEditingofTimbreAB_Action(); });

    add("SnapShotAddSnapshot", [this] { return SnapShotAddSnapshot_Action(); });
    add("SnapShotViewSnapShots", [this] { return SnapShotViewSnapShots_Action(); });
    add("SoundGeneratorsPatchMaker", [this] { return SoundGeneratorsPatchMaker_Action(); });
    add("OptionsProgramGenetics", [this] { return OptionsProgramGenetics_Action(); });
    add("OptionsMorpher", [this] { return OptionsMorpher_Action(); });
    add("TemplatesArpTemplates", [this] { return Templates_Action(FeatureWindow::ArpTemplates); });
    add("TemplatesFXTemplates", [this] { return Templates_Action(FeatureWindow::FxTemplates); });
    add("TemplatesVocoderTemplates", [this] { return Templates_Action(FeatureWindow::VocoderTemplates); });
    add("TemplatesTimbreTemplates", [this] { return Templates_Action(FeatureWindow::TimbreTemplates); });
    add(MenuEditNames::kModelVortalux, [this] { return VortaluxModel_Action(false); }, false);
    add(MenuEditNames::kModelVortaluxARC, [this] { return VortaluxModel_Action(true); }, false);
    add("DisplayFullScreen", [this] { return DisplayFullScreen_Action(); });
    add("OptionsVPiano", [this] { return OptionsVPiano_Action(); });
    // MIDI > Sysex Log and MIDI > Parameter Table: the diagnostic windows.
    add("Debug_Window", [this] { return Debug_Window_Action(); });
    add("Debug_Seq_Data", [this] { return Debug_Seq_Data_Action(); });
    add("AppleAbout", [this] { return AppleAbout_Action(); });
    add("HelpHelpOnLine", [this] { return HelpHelpOnLine_Action(); });
}

void EditMenuCommands::setMenuBar(MenuBar* bar)
{
    m_bar = bar;
    if (!m_bar)
        return;
    m_bar->setChecked(MenuEditNames::kSyncEditing, m_state.editor.PAR_SYNC);
    setModelTicks(m_state.synth.VX_ORG, m_state.synth.VX_ARC);
}

void EditMenuCommands::show(FeatureWindow window)
{
    if (m_services.windows)
        m_services.windows->showWindow(window);
}

void EditMenuCommands::syncChanged(bool on)
{
    if (m_bar)
        m_bar->setChecked(MenuEditNames::kSyncEditing, on);
}

void EditMenuCommands::setModelTicks(bool vortalux, bool arc)
{
    if (!m_bar)
        return;
    m_bar->setChecked(MenuEditNames::kModelVortalux, vortalux);
    m_bar->setChecked(MenuEditNames::kModelVortaluxARC, arc);
}

// File -----------------------------------------------------------------------

bool EditMenuCommands::FileLoadVortaluxData_Action()
{
    if (m_services.files)
        m_services.files->Load_All_Data_As();
    return true;
}

bool EditMenuCommands::FileSaveVortaluxData_Action()
{
    if (m_services.files)
        m_services.files->Save_All_Data_As(QString());
    return true;
}

bool EditMenuCommands::FileLoadUserBank201300_Action()
{
    if (m_services.files)
        m_services.files->Load_User_Bank_As();
    return true;
}

bool EditMenuCommands::FileSaveUserBank_Action(std::int64_t first, std::int64_t last)
{
    if (m_services.files)
        m_services.files->Save_User_Bank_As(first, last, QString::fromLatin1(kUserBankSuggestedName));
    return true;
}

bool EditMenuCommands::FileLoadSingleProgram_Action()
{
    if (m_services.pop)
        m_services.pop->ProgramListMenu(ProgramListCode::kLoadSingleProgram, 0);
    return true;
}

bool EditMenuCommands::FileLoadSysexFile_Action()
{
    if (m_services.sysexFiles)
        m_services.sysexFiles->F_LOAD(kRawSysexType, QString(), kSubModeLoadSysex);
    return true;
}

bool EditMenuCommands::FileSaveAllDataasSysexfile_Action()
{
    if (m_services.sysexFiles)
        m_services.sysexFiles->F_SAVE(kRawSysexType, QString());
    return true;
}

bool EditMenuCommands::FileSaveSingleProgram_Action()
{
    if (m_services.pop)
        m_services.pop->ProgramListMenu(ProgramListCode::kSaveSingleProgram, 0);
    return true;
}

bool EditMenuCommands::FileVortaluxBankManagerLibrarian_Action()
{
    if (m_services.pop)
        m_services.pop->OpenByCode(CommandCode::kBankManager, 0, 0);
    return true;
}

bool EditMenuCommands::FilePhantomBanks_Action()
{
    if (m_services.pop)
        m_services.pop->OpenByCode(CommandCode::kPhantomBanks, 0, 0);
    return true;
}

bool EditMenuCommands::FilePreferences_Action()
{
    show(FeatureWindow::Preferences);
    return true;
}

bool EditMenuCommands::FileQuit_Action()
{
    if (m_services.editor)
        m_services.editor->closeEditor();
    return true;
}

// Edit -----------------------------------------------------------------------

bool EditMenuCommands::EditPasteProgram_Action()
{
    // Element 0 only, whatever the count says; an empty element pastes nothing.
    if (m_state.bank.COPY_PRG.empty() || !m_state.bank.COPY_PRG[0].hasWholeRecord())
        return true;
    if (m_services.sender && m_services.display) {
        const VX_Program first = m_state.bank.COPY_PRG[0];
        m_state.editor.sendEdit(first, true, dumpRoute(m_state, *m_services.sender), *m_services.display);
    }
    return true;
}

bool EditMenuCommands::EditCopyProgram_Action()
{
    if (m_services.pop)
        m_services.pop->ProgramListMenu(ProgramListCode::kCopyEditProgram, 0);
    return true;
}

bool EditMenuCommands::EditWriteProgram_Action()
{
    if (m_services.requests)
        m_services.requests->req_DUMP_toWRITE();
    return true;
}

bool EditMenuCommands::EditAddtoLibrary_Action()
{
    if (m_services.addToLibrary)
        m_services.addToLibrary->AddToLib(m_state.editor.EVL_EDIT);
    else if (m_services.windows)
        m_services.windows->showWindow(FeatureWindow::AddToLibrary);
    return true;
}

bool EditMenuCommands::EditRenameProgram_Action()
{
    if (m_services.rename)
        m_services.rename->Set_Rename(m_state.editor.EVL_EDIT, 0, 0, "ED");
    return true;
}

bool EditMenuCommands::EditInitializeProgram_Action()
{
    if (!m_services.initialProgram || !m_state.editor.EVL_EDIT.INITIALIZE(m_services.initialProgram))
        return true;
    if (m_services.sender && m_services.display)
        m_state.editor.sendEdit(m_state.editor.EVL_EDIT, true, dumpRoute(m_state, *m_services.sender), *m_services.display);
    return true;
}

bool EditMenuCommands::CopyTimbre_Action(std::int64_t timbre)
{
    m_clipboards.Copy_Timbre_Fun(timbre, m_state.editor.EVL_EDIT);
    return true;
}

bool EditMenuCommands::PasteTimbre_Action(std::int64_t timbre)
{
    // An empty clipboard (nothing copied yet) pastes and sends nothing.
    if (m_services.sender && m_services.display)
        m_clipboards.Paste_Timbre(timbre, m_state.editor, dumpRoute(m_state, *m_services.sender), *m_services.display);
    return true;
}

// MIDI -----------------------------------------------------------------------

bool EditMenuCommands::meuMIDISet_Action()
{
    show(FeatureWindow::MidiSetup);
    return true;
}

bool EditMenuCommands::MIDIGlobalSettings_Action()
{
    show(FeatureWindow::GlobalParameters);
    return true;
}

bool EditMenuCommands::MIDIReceiveCurrentProgram_Action()
{
    if (m_services.pop)
        m_services.pop->EditorsListMenu("Receive");
    return true;
}

bool EditMenuCommands::MIDITransmitCurrentProgram_Action()
{
    if (m_services.pop)
        m_services.pop->EditorsListMenu("Send");
    return true;
}

bool EditMenuCommands::MIDIReceive_Action(std::int64_t kind)
{
    if (m_services.receive)
        m_services.receive->ShowMe(kind);
    return true;
}

bool EditMenuCommands::MIDITransmitAllProgramData_Action()
{
    if (m_services.queue)
        m_services.queue->Transmit_All();
    return true;
}

bool EditMenuCommands::MIDITransmitUserBank201300_Action()
{
    if (m_services.queue)
        m_services.queue->Transmit_Bank(2);
    return true;
}

// Parameters, Snap Shots, Sound Generators, Templates, Model, Options, Help --

bool EditMenuCommands::ParametersPage_Action(std::int64_t page)
{
    if (m_services.pages)
        m_services.pages->ArrangeMe(page);
    return true;
}

bool EditMenuCommands::ParametersTheLasyChanged_Action()
{
    if (m_services.pages)
        m_services.pages->LastChanged();
    return true;
}

bool EditMenuCommands::ParametersSyncEditingofTimbreAB_Action()
{
    if (m_services.editor)
        m_services.editor->SetParamSync();
    return true;
}

bool EditMenuCommands::SnapShotAddSnapshot_Action()
{
    if (m_services.pop)
        m_services.pop->OpenByCode(CommandCode::kAddSnapshot, 0, 0);
    return true;
}

bool EditMenuCommands::SnapShotViewSnapShots_Action()
{
    if (m_services.pop)
        m_services.pop->OpenByCode(CommandCode::kSnapshots, 0, 0);
    return true;
}

bool EditMenuCommands::SoundGeneratorsPatchMaker_Action()
{
    show(FeatureWindow::PatchMaker);
    return true;
}

bool EditMenuCommands::OptionsProgramGenetics_Action()
{
    if (m_services.pop)
        m_services.pop->OpenByCode(CommandCode::kProgramGenetics, 0, 0);
    return true;
}

bool EditMenuCommands::OptionsMorpher_Action()
{
    if (m_services.pop)
        m_services.pop->OpenByCode(CommandCode::kMorpher, 0, 0);
    return true;
}

bool EditMenuCommands::Templates_Action(FeatureWindow kind)
{
    show(kind);
    return true;
}

bool EditMenuCommands::VortaluxModel_Action(bool arc)
{
    if (m_services.editor)
        m_services.editor->chooseModel(arc);
    return true;
}

bool EditMenuCommands::DisplayFullScreen_Action()
{
    if (m_services.editor)
        m_services.editor->toggleFullScreen();
    return true;
}

bool EditMenuCommands::OptionsVPiano_Action()
{
    if (m_services.pop)
        m_services.pop->EditorsListMenu("Piano");
    return true;
}

bool EditMenuCommands::Debug_Window_Action()
{
    show(FeatureWindow::SysexLog);
    return true;
}

bool EditMenuCommands::Debug_Seq_Data_Action()
{
    show(FeatureWindow::ParameterTable);
    return true;
}

bool EditMenuCommands::AppleAbout_Action()
{
    if (m_services.editor)
        m_services.editor->showAbout();
    return true;
}

bool EditMenuCommands::HelpHelpOnLine_Action()
{
    if (m_services.urls && !m_services.helpPage.isEmpty())
        m_services.urls->openUrl(m_services.helpPage);
    return true;
}

} // namespace vx
