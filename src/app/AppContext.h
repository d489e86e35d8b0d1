#pragma once
// The application context: one object that owns the shared state, the
// settings folder, the resource files, the parameter model (inside the state)
// and the MIDI engine, and runs start-up and quit in their fixed order.
//
// Start-up (Open): drag carrier, library, phantom banks, transmit queue,
// pictures, model background, parameter model, clipboards, received-change
// queue; the ARC model in force; wheel step 1; the Loading window; velocity
// 100, octave 36, live editing on; main settings then preferences read; the
// oscillator-type range of the model; the edit program from the factory data;
// a 176-byte global block of zeros; the template collections read (a refused
// file kept aside); the MIDI engine started, which first reads
// the MIDI settings of the model in force. The main window opens after Open.
//
// Quit (QuitApp): asked once; on Yes the open windows are closed, the MIDI
// settings are written and MIDI is closed, then the bank mirror (after the
// programs of it the synthesizer lacks, and those of the other model's bank
// when it was loaded in this run), the library, the main settings, the
// phantom banks and the template collections whose window was opened are
// saved, in that order.
//
// The marks (the programs of a bank the synthesizer was not sent or did not
// confirm, files/UnsentFile.h) are true on disk whatever stops the program:
// they are saved after every event that changed them, and before the bank
// file at each save of the bank. So a kill at any point leaves marks that
// name every program of the bank file on disk the synthesizer lacks (one
// too many keeps the lists' program; one too few would lose it), and none
// over a later write the synthesizer confirmed.
// Every save step runs even when an earlier one failed; failures reach the
// user through the save reporter. A polite end from outside runs the same
// steps without the question (quitWithoutQuestion).
//
// Programs still being written to the synthesizer are never dropped without
// a word. While the transmit queue has writes in line, the question names
// them and offers to wait: Yes waits (a window shows how far the writes
// are; nothing blocks) and the program quits from the event that empties
// the line, after the queue has named any program the synthesizer did not
// confirm; No quits at once, the synthesizer lacking the programs named;
// Cancel stays. A quit asked for while waiting asks again about what is
// left. The question asks about writes exactly when it names programs; when
// the line ends while it is up, it is taken back: a quit that was waiting
// goes on, otherwise the plain question is asked. A polite end does not
// wait: it names them in one line on standard error.
//
// Objects that other subsystems own and that live outside this layer
// (pictures, windows, library, phantom banks) are reached through AppParts,
// whose do-nothing defaults let a context, and its tests, run without them.

#include <QString>
#include <QTimer>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/AppState.h"
#include "base/Dialogs.h"
#include "state/IniFiles.h"
#include "base/Resources.h"
#include "state/SettingsStore.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midi/MidiBackend.h"
#include "midi/MidiService.h"

namespace vx {

// The start-up and quit work of objects owned elsewhere, called by the
// context at its place in the order.
class AppParts {
public:
    virtual ~AppParts() = default;

    // Start-up, in this order (interleaved with the context's own steps).
    virtual void createDragCarrier() {}        // the drag-and-drop carrier
    virtual void createLibrary() {}            // the program library; loads "vx_QvzLib.ini"
    virtual void createPhantomBanks() {}       // the phantom banks; loads "vxphantombanks.dat"
    virtual void createTransmitQueue() {}      // the windows of the engine's transmit queue
    virtual void InitPics() {}                 // knob strips, LED and effect-selector pictures
    virtual void MakePar_GBack() {}            // the model's background picture
    virtual void showLoadingWindow() {}        // "Loading", shown and hidden again at once

    // Quit, first: every open window closed through its own close path, so
    // what a window keeps until it closes (the preferences) is saved.
    virtual void closeWindows() {}
    // Quit, in this order, after MIDI was closed and the bank mirror saved.
    // Each returns false when it failed (and reported it itself).
    virtual bool PreSave_Lib() { return true; }     // library file
    virtual bool PreSave_PHANTOM() { return true; } // phantom-bank collection

    // The quit waits for the writes in line: the window that shows how far
    // they are opens (true) or closes (false).
    virtual void showQuitWait(bool) {}
    // The quit steps have run outside the main window's close (the writes
    // waited for ended, or Exit Now): the main window closes and the event loop ends.
    virtual void endApplication() {}
};

inline constexpr const char* kQuitQuestionText = "Are you sure you want to exit?";

// The quit question while programs are still being written; `named` lists
// them as the transmit queue names programs.
std::string quitWhileWritingQuestion(const std::string& named);
// The one line a quit that does not ask writes on standard error about them.
std::string quitWithoutWritingLine(const std::string& named);

class AppContext {
public:
    // A context over the given settings folder (tests pass a temporary one)
    // and resources folder (empty: no resources, every file reads as empty).
    explicit AppContext(QString settingsFolder = SettingsStore::defaultFolder(),
                        std::filesystem::path resourcesFolder = {});
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    AppState& state() { return m_state; }
    const AppState& state() const { return m_state; }
    SettingsStore& store() { return m_store; }
    const SettingsStore& store() const { return m_store; }
    Resources& resources() { return m_resources; }
    // The MIDI engine and the window interfaces it refreshes (fill the
    // pointers as the windows come into being).
    Engine& engine() { return *m_engine; }
    EngineViews& views() { return m_views; }

    // The system's MIDI service (ALSA in the program, the virtual service in
    // tests); set before Open. Without one MIDI stays closed, and the MIDI
    // settings are still read at start-up and written at quit.
    void setMidiService(MidiService* service);
    MidiBackend* midiBackend() { return m_backend.get(); }

    // Not owned; each may be null (no parts: defaults; no question: quit is refused).
    void setParts(AppParts* parts) { m_parts = parts ? parts : &m_noParts; }
    void setQuitQuestion(MessageBoxes* question) { m_question = question; }
    void setFailureReporter(SaveFailureReporter* reporter) { m_store.setFailureReporter(reporter); }

    // The start-up sequence.
    void Open();
    // Velocity 100, octave 36, live editing on; reads the main settings and the preferences.
    void StartMeUp();

    // True when the close is to be cancelled (the user said No), false when it
    // may go on (confirmed now, or earlier).
    bool QuitApp();
    // The quit without the question (a polite end from outside: a signal,
    // the desktop session closing): the same steps as a confirmed QuitApp.
    // Does nothing once the program has quit. Programs still in line are
    // named in one line on standard error.
    void quitWithoutQuestion();
    // True while the quit waits for the writes in line.
    bool waitingToQuit() const { return m_waitingToQuit; }
    // The wait ends and the program stays open (the wait window's Cancel);
    // the writes go on.
    void stopWaitingToQuit();
    // The wait ends and the program quits at once (the wait window's Exit Now).
    void quitWithoutWaiting();

    // The settings files. 'R' reads (true when a file was read and applied;
    // a missing or refused file changes nothing), 'W' writes (true on
    // success), any other mode only creates the settings folder.
    bool ReadWrite_INI(char mode);
    bool ReadWrite_MIDI(char mode);
    bool ReadWrite_PREF(char mode);

    // Writes programs 001-300 of the bank mirror as the data file of the
    // model selected now. A mirror that does not hold all 300 records (never
    // loaded) is not written, so it cannot replace the user's file with
    // empty programs; false then. Before the bank, the programs of it the
    // synthesizer was not sent or did not confirm (the transmit queue's
    // guards) are written in the model's unsent file beside it, so the pair
    // on disk is safe on both sides of the bank's rename. A failure there is
    // reported, naming the programs the next start will not know the
    // synthesizer lacks, and does not keep the bank from being saved.
    bool PreSave_App();
    // Where the bank mirror of the model selected now came from.
    enum class BankFound { DataFile, Missing, Unloadable };
    // The bank mirror of the model selected now has been loaded: the first
    // time in a run, the transmit queue takes the model's guards from its
    // unsent file, or none when the bank did not come from its data file
    // (the marks there are then dropped, and the user told why). Later
    // loads keep the queue's own, which are newer.
    void PreLoad_Unsent(BankFound found);

    // File names that follow the model selected at the moment of the call.
    std::string_view FILE_Name_MIDI() const { return App_Module::FILE_Name_MIDI(m_state.synth.VX_ARC); }
    std::string_view Data_File_Name() const { return App_Module::Data_File_Name(m_state.synth.VX_ARC); }

private:
    // One settings file read, written or its folder made, as ReadWrite_*
    // describe, through the file's own parse, format, apply and collect.
    template <typename Settings>
    bool readWriteSettings(char mode, std::string_view name,
                           std::optional<Settings> (*parse)(std::span<const std::uint8_t>),
                           Block (*format)(const Settings&), void (*apply)(const Settings&, AppState&),
                           Settings (*collect)(const AppState&));
    void startMidi();
    void closeMidi();
    // The quit's steps, once confirmed.
    void runQuitSteps();
    // The line has emptied: a quit that waited for it goes on.
    void writesEnded();
    // Writes a model's unsent file from the transmit queue's guards, when
    // that model's bank was loaded in this run (true otherwise). At a save
    // of the bank it is written whatever it held, and a failure told with
    // the programs that lose their mark; otherwise only a change is
    // written, and a failure is left to the next save to tell.
    bool saveUnsent(bool arc, bool atBankSave);
    // The marks changed: each model's unsent file follows.
    void keepMarks();
    // What a failed save of a model's unsent file naming `marks` costs: the
    // programs the file on disk does not mark, which the next start would
    // not know the synthesizer lacks. Empty when it marks them all.
    std::string marksLostText(bool arc, const std::vector<std::int64_t>& marks) const;

    AppState m_state;
    SettingsStore m_store;
    Resources m_resources;
    EngineViews m_views;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<MidiBackend> m_backend;
    AppParts m_noParts;
    AppParts* m_parts = &m_noParts;
    MessageBoxes* m_question = nullptr;
    bool m_waitingToQuit = false;
    bool m_askingAboutWrites = false; // the question about the writes in line is up
    // Whether each model's guards were taken from its unsent file in this
    // run (the Vortalux's [0], the Vortalux ARC's [1]).
    std::array<bool, 2> m_unsentLoaded{};
    // What each model's unsent file on disk names, as last read or saved.
    std::array<std::vector<std::int64_t>, 2> m_marksOnDisk;
    // The quit that waited goes on from the event loop, out of the MIDI
    // input that emptied the line (closing MIDI inside it is not safe).
    QTimer m_quitWhenWritten;
};

} // namespace vx
