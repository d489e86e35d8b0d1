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
    // The user's edits of the program being edited: parameter changes sent
    // (not received), whole programs sent as the user's edit (sendEdit) and
    // WRITE. What tells an edit from a program merely shown or auditioned:
    // a pick held for the writes in line, or the end of a run, never
    // replaces the edit program after one.
    std::uint64_t editCount = 0;
    // Whatever else changed the editor's program, or the synthesizer's edit
    // buffer, without an answer of the synthesizer: another program shown (a
    // pick, an audition, a program change received, a write's selection),
    // the bank of another model, a whole program sent to the edit buffer.
    std::uint64_t shownCount = 0;
    // WRITE pressed: counted among the edits, as the user's choice of the
    // program shown, though it changes neither program.
    std::uint64_t writesPressed = 0;
    // Changes only when the editor's program or the edit buffer changed by
    // something other than the synthesizer's answer: an answer to a request
    // made at an earlier count holds a program the editor no longer shows.
    std::uint64_t changeCount() const { return editCount - writesPressed + shownCount; }

    // The user's edit that puts a whole program into the synthesizer's edit
    // buffer (a paste, a template, a program loaded, a rename, a generator's
    // send ...), with show into the edit program too, shown. Counted as an
    // edit; false, nothing sent or counted, when it has no whole record.
    bool sendEdit(const VX_Program& program, bool show, const DumpRoute& route, ProgramDisplay& display)
    {
        if (!program.Send_To_Edit(show, route, EVL_EDIT, display))
            return false;
        ++editCount;
        return true;
    }
};

} // namespace vx
