#pragma once
// The exclusive dispatcher and the dump handlers, with the bank-list helpers
// many windows share.
//
// Every complete exclusive message from the receive filter comes to
// MIDIExclRec, which handles it whole inside the MIDI input event with the
// echo guard set (cleared on every way out). An identity reply (byte 1 = 7E,
// byte 3 = 06) goes to the identity check; any other message is taken only
// with the synthesizer's header (bytes 1, 3, 4, 5 = 42 00 01 18; the channel
// is not checked) and is routed by its function byte:
//   4C  program dump, exactly 376 bytes: a step of a running bank receive
//       (BankReceive), or else the synthesizer's copy of program n for the
//       bank mirror (numbers above 299 are ignored, and so is a program whose
//       write to the synthesizer is still waiting for its acknowledgement or
//       was never confirmed: the dump is older than it). It becomes the
//       current program, in the editor too, when it answers the pick that is
//       still the user's last act on the program being edited, or when no
//       pick asked for it; the answer to a pick the user has since edited
//       over or picked past leaves the editor and the current program alone,
//       and one asked for in the bank of the model left lands nowhere
//       (midi/PickRequests.h)
//   40  current-program dump, exactly 374 bytes: the edit program, shown, then
//       the pending operations; marks the synthesizer on-line whatever its
//       length. Only when it answers a request made since the editor's
//       program last changed (EditBufferRequests in state/EngineState.h):
//       an older answer leaves the editor alone and carries nothing out, and
//       the request is made again where none since is owed. A selection of a
//       program the lists hold and the synthesizer may lack sends the lists'
//       program to the edit buffer.
//   51  global dump, exactly 264 bytes: the global block (224 bytes unpacked);
//       marks the synthesizer on-line whatever its length
// Received changes still waiting for the apply timer arrived before a dump
// that is about to be shown: they are applied first, so the dump lands over
// them, not under them.
//   23  acknowledgement: the transmit queue's next step
//   41  parameter change, 15 bytes: queued; shown by the 10 ms apply timer
// Anything else, and anything too short for the bytes its kind reads, changes
// nothing. Messages are validated whole before any state changes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "midi/DUMP_Class.h"
#include "midi/PickRequests.h"
#include "program/ProgramServices.h"

namespace vx {

struct AppState;
struct EngineViews;
class VX_MIDI_Module;
class BankReceive;
class ColClass;
class Dump_req_Module;

// The apply of received changes: told that parameter changes were queued
// (arms the 10 ms apply timer), and asked to apply at once what is pending
// before a dump is shown over it.
class ApplyScheduler {
public:
    virtual ~ApplyScheduler() = default;
    virtual void paramChangesQueued() = 0;
    virtual void applyPending() = 0;
};

class Program_Module : public ProgramDisplay, public ProgramSelector {
public:
    Program_Module(AppState& state, EngineViews& views, VX_MIDI_Module& midi, ColClass& queue,
                   Dump_req_Module& requests, BankReceive& receive, ApplyScheduler& scheduler);

    void MIDIExclRec(std::span<const std::uint8_t> message);
    void Panel_Dump(std::span<const std::uint8_t> message);
    void ROM_Dump(std::span<const std::uint8_t> message);
    void Global_Dump(std::span<const std::uint8_t> message);

    // Program n (0-299; -1 and other numbers do nothing) becomes the current
    // program: shown, selected on the synthesizer and, with request, asked
    // for. With sendOnly the stored program only goes to the edit buffer.
    // A selection of a program the synthesizer was not sent, did not confirm
    // or has not yet confirmed also sends it to the edit buffer: what sounds
    // is what is shown.
    // A request while bank writes are under way is held by the transmit
    // queue and made when they have ended (the last one wins). Any pick, held
    // or not, and an audition overtake the requests of earlier picks.
    void Select_Program(std::int64_t n, bool sendOnly, bool request) override;
    // Program n (0-299) of the bank mirror becomes the current program:
    // copied into the edit program, shown, its row selected. Sends nothing;
    // what a program change received from the synthesizer does.
    void Show_Program(std::int64_t n) override;
    // Repaints the bank lists; with select, selects the current program's row.
    void UpdateBanks(bool select) override;
    // The bank mirror now holds the bank of the model just selected: answers
    // to requests made in the bank left land nowhere.
    void bankMirrorReplaced();
    // Selects the current program's row and category in the bank lists.
    void Highlight_program();
    // A pop-up menu of the texts ("-" a separator, "" skipped): the index of
    // the chosen text, -1 when nothing was chosen.
    std::int64_t PopMenu(const std::vector<std::string>& items, std::int64_t x, std::int64_t y);

    // Shows a program in the editor under the echo guard; sends nothing. The
    // edit program is first held to the model selected (program/ModelHold.h).
    void Display_Sound(const VX_Program& program) override;

private:
    // Another program became the one shown: the answers to requests made
    // before it, of a program or of the edit buffer, no longer land in the
    // editor.
    void programShown();

    AppState& m_state;
    EngineViews& m_views;
    VX_MIDI_Module& m_midi;
    ColClass& m_queue;
    Dump_req_Module& m_requests;
    BankReceive& m_receive;
    ApplyScheduler& m_scheduler;
    PickRequests m_pickRequests;
};

} // namespace vx
