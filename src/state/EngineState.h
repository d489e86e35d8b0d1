#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <array>
#include <cstdint>
#include <string>

#include "program/VX_Program.h"
#include "state/SynthState.h"

namespace vx {

// MIDI engine: connection and receive state.
struct EngineState {
    bool ON_LINE = false;           // the synthesizer answered since the last on-line check
    std::int64_t Receive_TYPE = -1; // bank receive kind: 199 all, 299 user bank, 0 none (-1 at start-up)
    bool MIDI_DIS = false;          // drop the next request to the synthesizer once
    // Device inquiries sent on the synthesizer's input connection that it has
    // not answered yet; it answers them in order, so the next identity reply
    // answers the oldest.
    int inquiriesUnanswered = 0;
    // Requests for the current program (the synthesizer's edit buffer) sent
    // on that connection and not answered yet; answered in order too.
    int currentRequestsUnanswered = 0;
    bool MACX = true;               // the CoreMIDI-shaped platform (set on Linux, the one platform the program builds on)
    std::array<std::string, 128> CCCol{}; // MIDI controller names, filled at start-up (LoadLabels)
    // The last program dump built by Send_To_Edit / Send_To_Rom.
    Block MIDIOutXBuffer;
};

// The route of the program dumps sent with this synthesizer's channel and
// model, the out buffer keeping the last dump.
inline DumpRoute dumpRoute(const SynthState& synth, EngineState& engine, SysexSender& sender)
{
    return {synth.MIDI_CH, engine.MIDIOutXBuffer, sender, synth.VX_ARC};
}

} // namespace vx
