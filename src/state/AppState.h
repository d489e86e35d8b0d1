#pragma once
// The application-wide state that every subsystem shares, under the names the
// rest of the code knows it by. One instance, owned by the application
// context and built in start-up order; tests build their own.
//
// Only the aggregate: each part is plain data (standard C++) in a header of
// its own in this folder, and a unit takes the parts it reads, not this. A
// new field goes into the part it belongs to, next to a comment naming its
// meaning and range. The wiring (src/app) and the engine hold the aggregate;
// no window does.

#include "globals/BankMirrorNames.h"
#include "library/QSnapShots.h"
#include "params/VX_Module.h"
#include "program/Copy_Module.h"
#include "state/BankState.h"
#include "state/EditorState.h"
#include "state/EngineState.h"
#include "state/KeyboardState.h"
#include "state/ListsState.h"
#include "state/MidiSettings.h"
#include "state/PortLists.h"
#include "state/PreferenceState.h"
#include "state/ProgramNumber.h"
#include "state/ProgramParts.h"
#include "state/SessionState.h"
#include "state/SynthState.h"
#include "state/WindowFlags.h"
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

    // The parts most program work reads together (state/ProgramParts.h).
    operator ProgramParts() { return {editor, bank, synth, engine}; }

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

inline ProgramParts programParts(AppState& app)
{
    return app;
}

// The route of the program dumps sent from this state: its channel, and its
// out buffer keeping the last dump.
inline DumpRoute dumpRoute(AppState& app, SysexSender& sender)
{
    return dumpRoute(app.synth, app.engine, sender);
}

} // namespace vx
