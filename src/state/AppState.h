#pragma once
// The application-wide state that every subsystem shares, under the names the
// rest of the code knows it by. One instance, owned by the application
// context and built in start-up order; tests build their own.
//
// Plain data only (standard C++), grouped in named parts (listed below); a
// new field goes into the part it belongs to, next to a comment naming its
// meaning and range.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "globals/BankMirrorNames.h"
#include "program/VX_Program.h"
#include "params/VX_Module.h"
#include "program/Copy_Module.h"
#include "library/Library_Class.h"
#include "library/QSnapShots.h"
#include "lists/DragCarrier.h"
#include "lists/List_Module.h"
#include "phantom/PhantomClass.h"
#include "templates/Templates_Module.h"

// The parts, each a struct of its own so that a room can take only the part
// it uses (a back end takes `MidiSettings&`, a window its `WindowFlags&`):
//   state.ports     MidiSettings   ports chosen last (the MIDI settings file's values)
//   state.portLists PortLists      ports found by the last enumeration
//   state.synth     SynthState     model (VX_ORG/VX_ARC), MIDI_CH, GlobalObj
//   state.editor    EditorState    EVL_EDIT, CUR_PRG, GONOT, PAR_SYNC, DispIndex, LIVEEDIT
//   state.bank      BankState      EVL_PROG, COPY_PRG, COPY_PROG_COUNT
//   state.ProgramNames             the bank mirror's names, for the global favourites
//   state.windows   WindowFlags    Trn_ON, Receive_ON, Win_Lib, Win_Main, Win_GENE,
//                                  Win_Open_SN, Win_split, Win_MIDI_IO, VPiano_Win,
//                                  WriteSnd_Win, OKSelect
//   state.engine    EngineState    ON_LINE, Receive_TYPE, MIDI_DIS, MACX, CCCol, MIDIOutXBuffer
//   state.keys      KeyboardState  MIDIVolume, octave
//   state.prefs     PreferenceState Pref_Control, PrefColor
//   state.session   SessionState   ssA (main settings lines), QUITED
//   state.lists     ListsState     PLIB (library, program clipboard), DRAG_P, listViews, PhC (phantom banks)
//   state.snapshots QSnapShots     the snapshot list (for the run only)
//   state.VX        VX_Module      the parameter model
//   state.Copy      Copy_Module    the editor's clipboards
//   state.templates Templates_Module the template collections and clipboards

namespace vx {

// MIDI ports chosen last, as the MIDI settings file keeps them. Numbers are
// 0-based rows of the port lists, -1 for none; names are the ports' display
// names. Held once, in AppState::ports; the settings file reads into and
// writes from this same struct.
struct MidiSettings {
    std::int64_t MIDI_IN_NUMBER = 0;
    std::int64_t MIDI_OUT_NUMBER = 0;
    std::int64_t MIDI_KBD_NUMBER = 0;
    std::string MIDI_IN_STRING;
    std::string MIDI_KBD_STRING;
    std::string MIDI_OUT_STRING;
    bool ClockOn = false;       // keyboard port passes clock and other system messages to the output
    bool RealTmCnt = false;     // kept in the MIDI settings file only
    bool XP_ON = false;         // kept in the MIDI settings file only
};

// Ports found by the last enumeration: element k + 1 names row k
// (k = 0 .. count - 1); element 0 is unused, room for 128 ports a direction.
struct PortLists {
    std::array<std::string, 129> MIDIPORT_IN_NAME{};
    std::array<std::string, 129> MIDIPORT_OUT_NAME{};
    std::int64_t MIDIPORT_IN_COUNT = 0;
    std::int64_t MIDIPORT_OUT_COUNT = 0;
};

// The synthesizer talked to: its model, its channel and its global settings.
struct SynthState {
    // Selected model; exactly one is true.
    bool VX_ORG = true;
    bool VX_ARC = false;
    std::int64_t MIDI_CH = 0;   // the one MIDI channel 0-15
    // The global-settings block (176 zero bytes at start-up).
    Block GlobalObj = Block(176, 0);
};

struct EditorState {
    // The edit program, created at start-up and initialised from the factory data.
    VX_Program EVL_EDIT;
    std::int64_t CUR_PRG = 0;   // current program number 0-299
    bool GONOT = false;         // set while received data is applied: nothing is sent back
    bool PAR_SYNC = false;      // timbre A/B link
    std::int64_t DispIndex = 0; // editor page last arranged (0 until the editor arranges one)
    bool LIVEEDIT = false;      // picking a program in a list also loads it into the editor
};

struct BankState {
    // The bank mirror: slots 0-299 are programs 001-300, slot 300 is unused.
    std::array<VX_Program, 301> EVL_PROG;
    // The editor's program copy buffer (Copy Program / Paste Program):
    // entries 0 .. COPY_PROG_COUNT-1 are in use.
    std::vector<VX_Program> COPY_PRG;
    std::int64_t COPY_PROG_COUNT = 0;
};

// Window flags: tested by refreshes so that they never open a window.
struct WindowFlags {
    bool Trn_ON = false;        // transmit window active
    bool Receive_ON = false;    // a bank receive is running (one program dump per request)
    bool Win_Lib = false;       // bank manager window open
    int Win_Main = 0;           // 1 while the global-parameters window is open
    int Win_GENE = 0;           // 1 once the program-genetics panel opened (never cleared)
    int Win_Open_SN = 0;        // 1 while the snapshots window is open
    int Win_split = 0;          // 1 while the key picker is open
    int Win_MIDI_IO = 0;        // 1 while the MIDI setup window is open
    bool VPiano_Win = false;    // on-screen keyboard window open
    bool WriteSnd_Win = false;  // the "Write Program" window waits for an acknowledgement
    int OKSelect = 0;           // button that closed the question box; 1 confirms, 0 none
};

// MIDI engine: connection and receive state.
struct EngineState {
    bool ON_LINE = false;           // the synthesizer answered since the last on-line check
    std::int64_t Receive_TYPE = -1; // bank receive kind: 199 all, 299 user bank, 0 none (-1 at start-up)
    bool MIDI_DIS = false;          // drop the next request to the synthesizer once
    bool MACX = true;               // the CoreMIDI-shaped back end (true on every platform but Windows)
    std::array<std::string, 128> CCCol{}; // MIDI controller names, filled at start-up (LoadLabels)
    // The last program dump built by Send_To_Edit / Send_To_Rom.
    Block MIDIOutXBuffer;
};

// Notes played from the on-screen and computer keyboards.
struct KeyboardState {
    std::int64_t MIDIVolume = 0;    // note-on velocity 1-127 (start-up sets 100)
    std::int64_t octave = 0;        // note offset of computer-keyboard keys (start-up sets 36)
};

// Preferences: Pref_Control[0] mouse-wheel step (1 or -1), [1] knob drag
// mode (0 circular, 1 vertical, 2 vertical and horizontal), [2] sequencer
// start/stop method (0 song commands, 1 sysex); 3-20 carried unread.
// PrefColor 0-5 are carried from one run to the next unread.
struct PreferenceState {
    std::array<std::int64_t, 21> Pref_Control{};
    std::array<std::string, 21> PrefColor{};
};

// What every program list shares: the library with the program clipboard
// (a different clipboard from BankState::COPY_PRG), the drag carrier and the
// view mode of the bank-side lists.
struct ListsState {
    Library_Class PLIB;
    drag_Class_Prg DRAG_P;
    ListViewModes listViews;
    // The phantom-bank collection and the working state of its lists.
    PhantomClass PhC;
};

struct SessionState {
    // Lines of the main settings file as read; lines 0 and 1 are written back unchanged.
    std::array<std::string, 101> ssA{};
    bool QUITED = false;        // the user confirmed quitting; never cleared
};

struct AppState {
    // The parameter model's controls read the selected model (VX_ARC) and the
    // preferences (Pref_Control) of this state at every event, so the state
    // is made in place and never copied or moved.
    AppState()
    {
        VX.bindState(&synth.VX_ARC, prefs.Pref_Control);
        VX.setProgramNameSource(&ProgramNames);
        lists.PLIB.bindModel(&synth.VX_ARC);
        lists.PhC.bindModel(&synth.VX_ARC);
        lists.PhC.setClipboard(&lists.PLIB);
    }
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    MidiSettings ports;
    PortLists portLists;
    SynthState synth;
    EditorState editor;
    BankState bank;
    // The names of the bank mirror's programs, as the favourites of the
    // global settings show them (read at each text).
    BankMirrorNames ProgramNames{bank.EVL_PROG};
    WindowFlags windows;
    EngineState engine;
    KeyboardState keys;
    PreferenceState prefs;
    SessionState session;
    ListsState lists;
    // The snapshots the user took this run; the snapshots window's holder
    // watches it (AppWindows.h).
    QSnapShots snapshots;

    // The parameter model: program-parameter controls (ParV), short captions,
    // group names and panel rectangles, global-parameter controls. Built by
    // VX.Construct_Parameters() at start-up.
    VX_Module VX;

    // The editor's clipboards: COPY_Timbre (one timbre, empty until copied)
    // and CopyCls (program sections). Both start empty at every start.
    Copy_Module Copy;

    // The four template collections, read from their preference files at
    // start-up, with their clipboards and the style of the next grid.
    Templates_Module templates;
};

// The route of the program dumps sent from this state: its channel, and its
// out buffer keeping the last dump.
inline DumpRoute dumpRoute(AppState& app, SysexSender& sender)
{
    return {app.synth.MIDI_CH, app.engine.MIDIOutXBuffer, sender};
}

namespace Declaration_Module {
// Program number n (0-299) as shown: n + 1 in decimal, at least three digits
// ("001" for 0, "300" for 299, "1000" for 999).
inline std::string FormatPrg(std::int64_t n)
{
    // Work in unsigned so that n + 1 cannot overflow.
    const bool negative = n < -1;
    const std::uint64_t shown = negative ? std::uint64_t(0) - (std::uint64_t(n) + 1u) : std::uint64_t(n) + 1u;
    std::string digits = std::to_string(shown);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}
} // namespace Declaration_Module

} // namespace vx
