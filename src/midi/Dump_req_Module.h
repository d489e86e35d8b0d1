#pragma once
// Operations that need the synthesizer's edit buffer as the user hears it:
// add the current program to the library, store it into a phantom bank,
// write it through the "Write Program" dialog, or put it on the program
// clipboard as its only entry.
//
// Each request marks its operation pending, asks for the current program
// (function 0x10) and (re)starts the one-second time-out; it returns at once.
// State of each operation:
//   idle    --request-->  pending
//   pending --current-program dump of the right length--> carried out, idle
//   pending --time-out-->  "Check connection.", idle
// One dump completes every pending operation, in the order library, phantom
// bank, write dialog, clipboard; a later dump only loads and shows the program.
// A dump that answers a request made before the editor's program last changed
// completes nothing: the request is made again (askAgain). The
// time-out fires one second after the latest request and reports only what is
// still pending.
// A write request (WRITE) counts as the user's edit of the program shown
// (EditorState::editCount): nothing replaces it while the dialog is coming
// or open but what the user does and the synthesizer's answer.

#include <QTimer>

#include <cstdint>

namespace vx {

struct AppState;
struct EngineViews;
class VX_MIDI_Module;

class Dump_req_Module {
public:
    static constexpr int kTimeoutMs = 1000;

    Dump_req_Module(AppState& state, EngineViews& views, VX_MIDI_Module& midi);

    void req_DUMP_toLIB();
    void req_DUMP_toPhan();
    void req_DUMP_toWRITE();
    void req_DUMP_toCOPY();

    // Carries out what is pending, after a current-program dump has been loaded
    // into the edit program and shown.
    void completePending();
    // An answer held the edit buffer as it was before the editor's program
    // last changed: the synthesizer is asked again, and what is pending
    // waits the full time-out for that answer.
    void askAgain();

    // The time-out's action.
    void TimerED_Action();
    QTimer& timer() { return m_timerED; }

    bool WRITE_ADD_toLIB = false;
    bool WRITE_ADD_toPHAN = false;
    bool WRITE_ADD_toWRITE = false;
    bool WRITE_ADD_toCOPY = false;

private:
    void request(bool& flag);

    AppState& m_state;
    EngineViews& m_views;
    VX_MIDI_Module& m_midi;
    QTimer m_timerED;
};

} // namespace vx
