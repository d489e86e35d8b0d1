#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <cstdint>

#include "program/VX_Program.h"

namespace vx {

// The synthesizer talked to: its model, its channel and its global settings.
struct SynthState {
    // Selected model; exactly one is true.
    bool VX_ORG = true;
    bool VX_ARC = false;
    std::int64_t MIDI_CH = 0;   // the one MIDI channel 0-15
    // The global-settings block (176 zero bytes at start-up).
    Block GlobalObj = Block(176, 0);
};

} // namespace vx
