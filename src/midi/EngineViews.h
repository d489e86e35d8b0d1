#pragma once
// The windows and stores the MIDI engine refreshes or asks, each reached
// through a small interface of its own. The engine holds them in one
// EngineViews table of pointers; a null pointer is a window that does not
// exist (yet), and the engine then leaves it alone. Whether an optional
// window is open is still tested by the engine from the open flags in
// AppState (Win_Lib, Win_MIDI_IO, Win_Main, VPiano_Win), so a refresh never
// opens a window.
//
// Nothing here blocks: a view that asks the user (message boxes, pop-up
// menus) answers through its own interface, and tests answer without a
// nested event loop.
//
// For window authors:
// - A view call never opens its own GonotGuard: the engine holds one around
//   every call that shows received data, and a guard opened inside would
//   clear the echo guard early on its way out, so the rest of the engine's
//   work would be sent back to the synthesizer.
// - The windows fill and clear these pointers through the window registry
//   (app/WindowRegistry.h), never by hand.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Dialogs.h"

namespace vx {

class OscTypeChooser;
class VX_Program;

// The MIDI setup window's status (shown only while it is open).
class MidiSetupView {
public:
    virtual ~MidiSetupView() = default;
    virtual void SetOnLine() = 0;                      // "Vortalux ON-LINE"
    virtual void SetOffLine() = 0;                     // "Not Connected"
    virtual void setStatusText(const std::string&) = 0; // the status label StatC
};

// The editor window's MIDI activity lamps (500 ms each).
class ActivityLamps {
public:
    virtual ~ActivityLamps() = default;
    virtual void Trigger_IN() = 0;
    virtual void Trigger_OUT() = 0;
    virtual void Trigger_KBD() = 0;
};

// The sysex log, while its window is open: every message the engine took in
// (a packet of channel messages, or one whole exclusive message) and every
// message that left through the back end, bytes as they were.
class MessageLog {
public:
    virtual ~MessageLog() = default;
    virtual void received(std::span<const std::uint8_t> message) = 0;
    virtual void sent(std::span<const std::uint8_t> message) = 0;
};

// The editor window's on-line indicator: repaints from AppState::ON_LINE,
// "ON-LINE" when set and "OFF-LINE" when clear.
class OnLineIndicator {
public:
    virtual ~OnLineIndicator() = default;
    virtual void Status() = 0;
};

// The editor's view of the edit program. Both calls only show: they send
// nothing and leave the edit program's record alone.
class EditorView {
public:
    virtual ~EditorView() = default;
    // One parameter (0-233) takes the value on screen. It must put the value
    // back into its control too: the parameter sender calls it for every
    // edit made with the mouse, and a control whose value is not set again
    // does not follow the mouse.
    virtual void SetParamChange(std::int64_t index, std::int64_t value) = 0;
    // The whole program; called with the echo guard set.
    virtual void Display_Sound(const VX_Program& program) = 0;
    // Editor page 0-20 (buttons 1000-1020) and the empty "CHANGED" tab.
    virtual void ArrangeMe(std::int64_t page) = 0;
    virtual void LastChanged() = 0;
};

// A bank program list with its category buttons (the editor's bank pane, or
// the bank manager's list while that window is open).
class ProgramListView {
public:
    virtual ~ProgramListView() = default;
    virtual void RefreshMe() = 0;
    virtual void setProgramListindex(std::int64_t program) = 0;
    virtual void selectVXCategory(std::int64_t category) = 0;
};

// The on-screen keyboard (shown only while open): notes from the synthesizer
// (NoteON/NoteOFF) and from the keyboard port (NoteON_R/NoteOFF_R).
class PianoView {
public:
    virtual ~PianoView() = default;
    virtual void NoteON(std::int64_t note) = 0;
    virtual void NoteOFF(std::int64_t note) = 0;
    virtual void NoteON_R(std::int64_t note) = 0;
    virtual void NoteOFF_R(std::int64_t note) = 0;
    // A note the program's own computer keyboard plays: lit and unlit like
    // the others, but its note-off is the keyboard's, never the piano's.
    virtual void playedNoteON(std::int64_t note) = 0;
    virtual void playedNoteOFF(std::int64_t note) = 0;
};

// The global parameters window. Display_Globals creates it on first use;
// SetGlobalChange is called only while it is open.
class GlobalsView {
public:
    virtual ~GlobalsView() = default;
    virtual void Display_Globals(std::span<const std::uint8_t> block) = 0;
    virtual void SetGlobalChange(std::int64_t index, std::int64_t value) = 0;
};

// The bank receive window's progress bar and status label, as the bank receive
// drives them. Closing the window cancels the receive.
class BankReceiveView {
public:
    // AppState::Receive_TYPE of a receive: all 300 programs, or the user bank
    // (programs 201-300).
    static constexpr std::int64_t kReceiveAll = 199;
    static constexpr std::int64_t kReceiveUser = 299;

    virtual ~BankReceiveView() = default;
    // The bar's end (the number of programs the receive asks for).
    virtual void setMaximum(std::int64_t maximum) = 0;
    virtual void setProgress(std::int64_t value) = 0;
    virtual void setStatus(const std::string& text) = 0;
    virtual void closeWindow() = 0;
};

// The program dump transmit queue: an acknowledgement releases its next step.
class TransmitQueue {
public:
    virtual ~TransmitQueue() = default;
    virtual bool isActive() const = 0;
    virtual void ExecuteMe() = 0;
    // True while program n (0-299) has a write still to be acknowledged: a
    // dump of n received meanwhile left the synthesizer before our write.
    virtual bool holdsWrite(std::int64_t n) const = 0;
    // A request for program n went to the synthesizer.
    virtual void programAsked(std::int64_t) {}
    // A dump of program n arrived: false when it must not replace what the
    // lists hold (a write of n is under way or unconfirmed, or the dump
    // answers a request made before a write of n).
    virtual bool takesAnswer(std::int64_t n) { return !holdsWrite(n); }
    // A bank receive the user asked for stored the synthesizer's program n.
    virtual void replacedBySynth(std::int64_t) {}
    // While writes are under way, keeps n to be selected and requested when
    // they have ended (the last pick wins) and answers true; false otherwise.
    virtual bool holdPick(std::int64_t n) = 0;
    // The synthesizer answered the device inquiry.
    virtual void synthAnswered() {}
    // A device inquiry passed its deadline (it may have been answered).
    virtual void inquiryOverdue() {}
    // The answer said it is a Vortalux: the program is on-line.
    virtual void synthFound() {}
    // True while writes are in line (sending or waiting their turn).
    virtual bool isWriting() const { return false; }
};

// The "Write Program" dialog.
class WriteProgramView {
public:
    virtual ~WriteProgramView() = default;
    virtual void showWriteProgram() = 0;
    // Starts the dialog's close timer (an acknowledgement arrived while it waited).
    virtual void startCloseTimer() = 0;
};

// The bank manager's library list: files a 316-byte record under a category.
class LibraryStore {
public:
    virtual ~LibraryStore() = default;
    virtual void fun_Add_Program(std::span<const std::uint8_t> record, std::int64_t category) = 0;
};

// The phantom-bank collection: stores the edit program in the selected slot.
class PhantomStore {
public:
    virtual ~PhantomStore() = default;
    virtual bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) = 0;
};

// The windows that button commands open or act on.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    // Named commands of the editor: "Send", "Banks", "Global", "Piano".
    virtual void EditorsListMenu(const std::string& name) = 0;
    // Feature windows: 503 genetics, 505 morpher, 508 phantom banks, 800 snapshot.
    virtual void OpenByCode(std::int64_t code) = 0;
};

struct EngineViews {
    MidiSetupView* midiSetup = nullptr;
    ActivityLamps* lamps = nullptr;
    OnLineIndicator* onLine = nullptr;
    EditorView* editor = nullptr;
    ProgramListView* editorList = nullptr;      // the editor's bank pane
    ProgramListView* bankManagerList = nullptr; // P_BANK.PrgGrid, used while Win_Lib
    PianoView* piano = nullptr;
    GlobalsView* globals = nullptr;
    BankReceiveView* bankReceive = nullptr;
    TransmitQueue* transmit = nullptr;
    WriteProgramView* writeProgram = nullptr;
    LibraryStore* library = nullptr;
    PhantomStore* phantom = nullptr;
    MessageBoxes* messages = nullptr;           // base/Dialogs.h
    PopupMenus* popups = nullptr;               // base/Dialogs.h: value lists and command pop-ups
    OscTypeChooser* oscChooser = nullptr;       // params/ValueMenu.h
    CommandHost* commands = nullptr;
    MessageLog* messageLog = nullptr;
};

} // namespace vx
