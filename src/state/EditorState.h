#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <cstdint>

#include "program/VX_Program.h"

namespace vx {

struct EditorState {
    // The edit program, created at start-up and initialised from the factory data.
    VX_Program EVL_EDIT;
    std::int64_t CUR_PRG = 0;   // current program number 0-299
    bool GONOT = false;         // set while received data is applied: nothing is sent back
    bool PAR_SYNC = false;      // timbre A/B link
    std::int64_t DispIndex = 0; // editor page last arranged (0 until the editor arranges one)
    bool LIVEEDIT = false;      // picking a program in a list also loads it into the editor
    // Parameter changes the user has made to the edit program (sent, not
    // received): what tells an edit from a program merely shown.
    std::uint64_t editCount = 0;
};

} // namespace vx
