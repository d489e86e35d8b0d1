#pragma once
// The application-wide state that every subsystem shares, under the names the
// rest of the code knows it by. One instance, owned by the application
// context and built in start-up order; tests build their own.
//
// Plain data only (standard C++): members are added by the subsystem that
// owns them, next to a comment naming their meaning and range.

#include <array>
#include <cstdint>

#include "program/VX_Program.h"

namespace vx {

struct AppState {
    // The edit program, created at start-up and initialised from the factory data.
    VX_Program EVL_EDIT;
    // The bank mirror: slots 0-299 are programs 001-300, slot 300 is unused.
    std::array<VX_Program, 301> EVL_PROG;
    // The global-settings block (176 zero bytes at start-up).
    Block GlobalObj = Block(176, 0);
    // The last program dump built by Send_To_Edit / Send_To_Rom.
    Block MIDIOutXBuffer;

    // Selected model; exactly one is true.
    bool VX_ORG = true;
    bool VX_ARC = false;

    std::int64_t CUR_PRG = 0;   // current program number 0-299
    std::int64_t MIDI_CH = 0;   // the one MIDI channel 0-15
    bool GONOT = false;         // set while received data is applied: nothing is sent back
    bool PAR_SYNC = false;      // timbre A/B link
};

} // namespace vx
