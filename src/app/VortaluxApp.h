#pragma once
// The running program: one object that owns every application-wide part in
// the order they depend on each other, starts them through the application
// context and takes them down again.
//
// Owned, first made first: the file-size signal ignored (a save past the
// system's limit fails and is told; it does not end the program), the
// program's own answers to blocking questions
// (message boxes, file dialogs, the modal runner of the transfer windows),
// the ALSA MIDI service, the application context (state, settings folder,
// resources, MIDI engine with its transmit queue), the pictures, the window
// registry (every window family of AppWindows.h: the editor, the transfer
// windows, the Bank Loader, the library's and phantom banks' outside ...),
// the file commands. Destroyed in the reverse order, so nothing outlives
// what it points at; the registry goes first of all.
//
// Open runs the context's start-up (the library's and phantom banks' links,
// the transfer windows and the pictures at their place in it), makes the file
// commands, then registers the editor window and the other families and opens it,
// whose opening selects the model the settings left: that model's bank mirror
// is loaded from its data file in the settings folder, or from the factory
// data when that file is unusable. The editor shows the edit program and,
// when its splash has closed, asks the synthesizer for its current program.
//
// Every outside thing can be replaced through AppServices (tests give the
// virtual MIDI service and scripted answers); a member left null takes the
// program's own.

#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/AppContext.h"
#include "app/AppWindows.h"
#include "app/QuitSignals.h"
#include "base/Dialogs.h"
#include "base/Pictures.h"
#include "files/AppDataFile.h"
#include "files/FileManager.h"
#include "files/FileServices.h"
#include "files/PstLoader.h"
#include "files/SysexFileDialogs.h"
#include "app/WindowRegistry.h"
#include "midi/BankReceiveWindow.h"
#include "midi/DUMP_Class.h"
#include "midi/EngineViews.h"
#include "midi/TransmitWindow.h"
#include "params/ModelSelect.h"

class QWidget;

namespace vx {

class AlsaMidiService;
class EditX;
class LibraryLink;
class PhantomLink;
class MidiWindows;
class EditXMenuHost;
class EditorMenus;
class Engine;
class MidiService;

// Replacements for what the program talks to; null: the program's own.
struct AppServices {
    MidiService* midi = nullptr;              // ALSA sequencer
    ModalRunner* modalRunner = nullptr;       // QDialog::exec
    SaveFailureReporter* saveFailures = nullptr; // warning box
    MessageBoxes* messages = nullptr;         // message boxes (notices and questions, quitting included)
    PopupMenus* popups = nullptr;             // QMenu
    FileDialogs* fileDialogs = nullptr;       // Qt file dialogs
    BankLoaderView* bankLoader = nullptr;     // the Bank Loader window
    std::function<int()> availableWidth;      // the main screen's available width
    std::function<void(const QUrl&)> openUrl; // the desktop's browser
};

class VortaluxApp final : private AppParts, private ModelSelect::ModelSwitchHost {
public:
    static constexpr const char* kProgramName = "Vortalux Editor";
    static constexpr const char* kVersion = "1.0.0";

    // The program over the user's settings folder and the resources beside
    // the executable.
    VortaluxApp();
    // The program over the given folders (tests pass temporary ones).
    VortaluxApp(QString settingsFolder, std::filesystem::path resourcesFolder, AppServices services = {});
    ~VortaluxApp() override;
    VortaluxApp(const VortaluxApp&) = delete;
    VortaluxApp& operator=(const VortaluxApp&) = delete;

    // Start-up: the settings folder taken for this program, what interrupted
    // saves left there removed, the context's sequence, then the file
    // commands and the bank mirror of the selected model; from then on a
    // polite end (SIGTERM, SIGHUP, SIGINT, the desktop session closing)
    // quits as Quit does, without the question. Runs once; later calls only
    // answer. False when another running program holds the settings folder
    // (the user is told), or another computer's program does and the user
    // did not start anyway: this program then starts nothing and saves nothing.
    bool Open();
    // Open, then the editor window until the user closes it and confirms
    // quitting; the process's exit code (0; 1 when the settings folder was
    // held by another program).
    int run();
    // The quit question and, on Yes, the ordered saves. True when the user
    // answered No (the program stays), or chose to wait for the programs
    // still being written (the program quits when they are). A program that
    // did not start asks nothing and saves nothing.
    bool QuitApp() { return m_refused ? false : m_context.QuitApp(); }

    AppContext& context() { return m_context; }
    // The editor window (the main window); null before Open and without a
    // GUI application.
    EditX* editor() { return m_editorFamily ? m_editorFamily->editor.get() : nullptr; }
    // The editor's menu bar, commands and command dispatch; null with the editor.
    EditorMenus* menus() { return m_editorFamily ? m_editorFamily->menus.get() : nullptr; }
    // The window registry: every window family, and the windows commands open by name.
    WindowRegistry& windows() { return *m_registry; }
    AppState& state() { return m_context.state(); }
    const AppState& state() const { return m_context.state(); }
    Pictures& pictures() { return m_pictures; }
    // The transmit and bank-receive windows over the engine's transmit queue.
    MidiTransfers& transfers() { return *m_transfers; }
    // The MIDI setup, status flash and diagnostic windows (each made on first use).
    MidiWindows& midiWindows() { return *m_midiWindows; }
    // Null before Open.
    File_Manager* fileManager() { return m_files.get(); }
    Files_Module* sysexFiles() { return m_sysexFiles.get(); }
    // What the Bank Loader windows are given (queue, sender, display).
    BankLoaderServices bankLoaderServices();

    // Where the bank mirror came from at start-up; nothing before Open.
    std::optional<QXR_FileL_Module::BankSource> bankSource() const { return m_bankSource; }
    // Bank mirror slots 0-299 that hold a whole program.
    int bankProgramCount() const;

private:
    // AppParts: the steps of the start-up that live in this layer.
    void createLibrary() override;
    void createPhantomBanks() override;
    void createTransmitQueue() override;
    void InitPics() override;
    void showLoadingWindow() override;
    // AppParts: the quit's first step, and the library's save.
    void closeWindows() override;
    bool PreSave_Lib() override;
    bool PreSave_PHANTOM() override;
    // AppParts: the quit waiting for the writes in line.
    void showQuitWait(bool waiting) override;
    void endApplication() override;

    // ModelSwitchHost: what selecting a model asks of the program.
    bool saveBankMirror() override;
    void loadBankMirror() override;
    void setModelTicks(bool vortalux, bool arc) override;
    void adjustForArc(bool arc) override;
    void makeBackground(bool) override {}
    void followModel() override;

    // The factory data of the model selected now.
    const Block& factoryData();
    // Makes the editor window, shows it in the engine's views and opens it.
    void openEditor();
    // The settings folder locked for this program; another computer's lock
    // is taken over when the user says so. False when the start ends (the
    // user was told or answered No).
    bool takeSettingsFolder(SettingsStore& store);
    // From the end of Open: a polite end from outside (a signal, the desktop
    // session closing) is the quit without the question, then the event
    // loop ends; a loop ended otherwise still saves as the quit does.
    void watchPoliteEnds();
    void endPolitely();
    // Shows the notices of settings files kept aside because they could not be loaded.
    void tellKeptAsideFiles();
    // The README beside the resources; empty when there is no resource folder.
    QUrl readmeUrl();
    // What the registered windows are made with.
    AppWindowParts windowParts();

    // First made, last gone: no save of the program ends it at a file-size limit.
    FileSizeSignal m_fileSizeSignal;
    // The program's own answers, used where AppServices leaves a member null.
    struct OwnServices;
    std::unique_ptr<OwnServices> m_own;
    AppServices m_services;
    std::unique_ptr<AlsaMidiService> m_alsa;

    AppContext m_context;
    Pictures m_pictures;
    std::unique_ptr<WindowRegistry> m_registry;
    // Kept by the registry.
    MidiWindows* m_midiWindows = nullptr;
    MidiTransfers* m_transfers = nullptr;
    QuitWaitWindows* m_quitWait = nullptr;
    EditorFamily* m_editorFamily = nullptr;
    std::unique_ptr<File_Manager> m_files;
    std::unique_ptr<Files_Module> m_sysexFiles;
    std::unique_ptr<QWidget> m_loadingWindow;
    std::unique_ptr<QuitSignals> m_quitSignals;
    std::optional<QXR_FileL_Module::BankSource> m_bankSource;
    bool m_opened = false;
    bool m_refused = false;
    bool m_startedUp = false;
};

} // namespace vx
