#pragma once
// The commands of the editor window's menu bar: one handler per item name,
// registered in a MenuHandlers table that the editor window puts in front
// of the application's. Each handler picks the operation and its arguments
// and calls it; the dialogs, transfer windows, clipboards and windows that
// do the work belong to other parts and are reached through the services.
//
// While the editor's intro panel shows, every command does nothing (and
// counts as handled) except Rename Program, Add to Library and the two model
// items, which act at once.
//
// Which program a command uses: Write Program asks the synthesizer for its
// edit buffer first and writes what it answers; every other command takes
// the edit program as held, whose record follows every edit.

#include <QString>

#include <cstdint>
#include <string_view>

#include "menus/MenuBar.h"
#include "menus/ModPop.h"
#include "program/VX_Program.h"
#include "state/ProgramParts.h"

namespace vx {

class Copy_Module;
class BankReceiveOpener;
class DUMP_Class;
class Dump_req_Module;
class EditorView;
class File_Manager;
class Files_Module;
class ProgramDisplay;
class SysexSender;
class VX_MIDI_Module;

// What the commands ask of the editor window itself.
class EditorWindowHost {
public:
    virtual ~EditorWindowHost() = default;
    // True while the intro panel shows the start-up splash.
    virtual bool ON_Intro() const = 0;
    // Asks the window to close; its close runs the quit question.
    virtual void closeEditor() = 0;
    // Switches full screen and shows the menu bar exactly when not in it.
    virtual void toggleFullScreen() = 0;
    // The about box on the intro panel.
    virtual void showAbout() = 0;
    // The model menu's choice (true: ARC): the model is selected (the bank of
    // the model left saved first, nothing reloaded for the model in force),
    // the window repainted and the programs page shown through its tab.
    virtual void chooseModel(bool arc) = 0;
    // Toggles sync editing of timbres A and B (the switch and both LEDs);
    // the window then reports the new state through syncChanged.
    virtual void SetParamSync() = 0;
};

// The "Add To Librarian:" dialog on a copy of a program.
class AddToLibraryView {
public:
    virtual ~AddToLibraryView() = default;
    virtual void AddToLib(const VX_Program& program) = 0;
};

// Opens a web address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QString& address) = 0;
};

struct EditMenuServices {
    EditorWindowHost* editor = nullptr;
    EditorView* pages = nullptr;              // ArrangeMe, LastChanged
    ModPop* pop = nullptr;
    File_Manager* files = nullptr;
    Files_Module* sysexFiles = nullptr;      // the raw sysex file dialogs
    VX_MIDI_Module* midi = nullptr;
    Dump_req_Module* requests = nullptr;
    SysexSender* sender = nullptr;
    ProgramDisplay* display = nullptr;
    DUMP_Class* queue = nullptr;
    BankReceiveOpener* receive = nullptr;
    FeatureWindows* windows = nullptr;
    RenameView* rename = nullptr;
    AddToLibraryView* addToLibrary = nullptr; // none: the window registered for it (FeatureWindow::AddToLibrary)
    UrlOpener* urls = nullptr;
    QString helpPage;                         // "Help On Line": the README placed beside the resources
    FactorySource initialProgram;             // the factory data whose last record is the initial program
};

// The application's own two commands, served in every window: the bank
// manager window (code 501) and the editor window. Both always handled.
MenuHandlers MenuBarAppHandlers(ModPop& pop, FeatureWindows& windows);

class EditMenuCommands {
public:
    EditMenuCommands(ProgramParts state, Copy_Module& clipboards, EditMenuServices services);

    // The handlers under their item names: the 57 commands of the bar and the
    // two sysex-file commands no bar holds (a menu item of either name runs them).
    const MenuHandlers& handlers() const { return m_handlers; }
    // The bar whose check marks the commands keep (the model items and the
    // sync item); may be null.
    void setMenuBar(MenuBar* bar);
    void setServices(const EditMenuServices& services) { m_services = services; }
    EditMenuServices& services() { return m_services; }

    // Sync editing of timbres A and B is now `on`: the menu item's tick follows
    // (the menu, the LEDs and the panels' pop-up menus all toggle it).
    void syncChanged(bool on);
    // Ticks the model items after a model was selected.
    void setModelTicks(bool vortalux, bool arc);

    // File
    bool FileLoadVortaluxData_Action();
    bool FileSaveVortaluxData_Action();
    bool FileLoadUserBank201300_Action();
    bool FileSaveUserBank_Action(std::int64_t first, std::int64_t last);
    bool FileLoadSingleProgram_Action();
    bool FileSaveSingleProgram_Action();
    bool FileVortaluxBankManagerLibrarian_Action();
    bool FilePhantomBanks_Action();
    bool FilePreferences_Action();
    bool FileQuit_Action();
    bool FileLoadSysexFile_Action();
    bool FileSaveAllDataasSysexfile_Action();
    // Edit
    bool EditPasteProgram_Action();
    bool EditCopyProgram_Action();
    bool EditWriteProgram_Action();
    bool EditAddtoLibrary_Action();
    bool EditRenameProgram_Action();
    bool EditInitializeProgram_Action();
    bool CopyTimbre_Action(std::int64_t timbre);
    bool PasteTimbre_Action(std::int64_t timbre);
    // MIDI
    bool meuMIDISet_Action();
    bool MIDIGlobalSettings_Action();
    bool MIDIReceiveCurrentProgram_Action();
    bool MIDITransmitCurrentProgram_Action();
    bool MIDIReceive_Action(std::int64_t kind);
    bool MIDITransmitAllProgramData_Action();
    bool MIDITransmitUserBank201300_Action();
    // Parameters, Snap Shots, Sound Generators, Templates, Model, Options, Help
    bool ParametersPage_Action(std::int64_t page);
    bool ParametersTheLasyChanged_Action();
    bool ParametersSyncEditingofTimbreAB_Action();
    bool SnapShotAddSnapshot_Action();
    bool SnapShotViewSnapShots_Action();
    bool SoundGeneratorsPatchMaker_Action();
    bool OptionsProgramGenetics_Action();
    bool OptionsMorpher_Action();
    bool Templates_Action(FeatureWindow kind);
    bool VortaluxModel_Action(bool arc);
    bool DisplayFullScreen_Action();
    bool OptionsVPiano_Action();
    bool Debug_Window_Action();
    bool Debug_Seq_Data_Action();
    bool AppleAbout_Action();
    bool HelpHelpOnLine_Action();

private:
    // Registers a handler; gated handlers do nothing while the intro shows.
    template <typename F>
    void add(std::string_view name, F action, bool gated = true);
    void show(FeatureWindow window);

    ProgramParts m_state;
    Copy_Module& m_clipboards;
    EditMenuServices m_services;
    MenuHandlers m_handlers;
    MenuBar* m_bar = nullptr;
};

} // namespace vx
