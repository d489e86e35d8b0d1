#pragma once
// The bank receive: copies programs from the synthesizer into the bank mirror,
// one numbered program dump per request.
//
// State machine (AppState: Receive_TYPE for the kind, Receive_ON while running;
// this object is the only writer of both):
//   None        Receive_TYPE 0 (-1 before the first use). A program dump is
//               no step: the dispatcher makes it the current program.
//   Chosen      choose(kind): Receive_TYPE 199 (all 300 programs) or 299 (the
//               user bank, programs 200-299); Receive_ON false. Nothing sent.
//   Waiting     start() while program writes are in line (the transmit
//               queue): nothing is sent, Receive_ON stays false and the
//               window says the receive waits; when the line has emptied
//               (writesEnded) it starts -> Running. Asked for now, the
//               synthesizer would answer with the programs those writes
//               replace, and the lists would then send them back.
//   Running     start(): Receive_ON true, the request for the kind's first
//               program (0 or 200) sent. Starting again while running asks
//               for the first program again. With no output port open
//               (also when the port closed while the receive waited) the
//               user is told nothing was received, and it ends -> None.
//   Step        a program dump n arrives while running: it is stored in bank
//               slot n (the number the dump carries, not a counter of ours),
//               progress and status follow, and program n + 1 is requested.
//               The transmit queue stops guarding n as a write the
//               synthesizer did not confirm: the lists now hold its program.
//               Until the first program asked for has come, a dump of another
//               is the answer to a request made before the receive began (a
//               pick carried out as the writes ended): no step, but an
//               ordinary program dump for the dispatcher.
//               A dump that is not a whole, well-formed numbered program dump
//               is refused: no slot changes, the receive keeps waiting.
//   Finished    the dump of program 299 ends the receive (status "Program Data
//               Received.", the window closed) -> None.
//   Cancelled   cancel() (or a new choose) at any point -> None. A dump
//               already asked for that arrives afterwards is an ordinary
//               program dump.
// Nothing times out: a synthesizer that does not answer leaves the receive
// Running until it is cancelled. Every step runs inside the MIDI input event.

#include "midi/EngineViews.h"

#include <cstdint>
#include <span>
#include <string>

namespace vx {

struct AppState;
class ProgramDisplay;
class VX_MIDI_Module;

// What starts a receive from a window or a button: opens the receive window
// for a kind (all programs or the user bank); the user's Start begins it.
class BankReceiveOpener {
public:
    virtual ~BankReceiveOpener() = default;
    virtual void ShowMe(std::int64_t kind) = 0;
};

class BankReceive {
public:
    // Receive_TYPE of a receive: all 300 programs, or the user bank (201-300).
    static constexpr std::int64_t kReceiveAll = BankReceiveView::kReceiveAll;
    static constexpr std::int64_t kReceiveUser = BankReceiveView::kReceiveUser;

    BankReceive(AppState& state, EngineViews& views, VX_MIDI_Module& midi, ProgramDisplay& display);
    BankReceive(const BankReceive&) = delete;
    BankReceive& operator=(const BankReceive&) = delete;

    // Chooses the kind (199 or 299; any other value chooses none). Sends nothing.
    void choose(std::int64_t kind);
    // Starts the chosen kind, or waits for the writes in line to end first:
    // false (nothing sent) when none is chosen.
    bool start();
    // The transmit queue's line has emptied: a waiting receive starts.
    void writesEnded();
    // choose(kind), then start().
    bool start(std::int64_t kind);
    // One program dump while running: true when it was taken as a step
    // (stored, or refused as damaged); false when no receive runs.
    bool step(std::span<const std::uint8_t> dump);
    // Ends the receive, whatever its state. Sends nothing.
    void cancel();

    bool isRunning() const;
    std::int64_t kind() const;
    // The progress bar's maximum for the chosen kind (300 or 100; 0 for none).
    std::int64_t count() const;
    // Caption of the chosen kind: "Receive All Data" / "Receive User Data"; empty for none.
    std::string caption() const;

private:
    void finish();
    // No output port: the user is told, the receive ends and its window closes.
    void endOffLine();

    AppState& m_state;
    EngineViews& m_views;
    VX_MIDI_Module& m_midi;
    ProgramDisplay& m_display;
    bool m_waiting = false;
    std::int64_t m_first = -1;  // the first program asked for, until its dump has come
};

} // namespace vx
