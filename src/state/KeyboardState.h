#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <cstdint>

namespace vx {

// Notes played from the on-screen and computer keyboards.
struct KeyboardState {
    std::int64_t MIDIVolume = 0;    // note-on velocity 1-127 (start-up sets 100)
    std::int64_t octave = 0;        // note offset of computer-keyboard keys (start-up sets 36)
};

} // namespace vx
