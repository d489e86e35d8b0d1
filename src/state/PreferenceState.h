#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <array>
#include <cstdint>
#include <string>

namespace vx {

// Preferences: Pref_Control[0] mouse-wheel step (1 or -1), [1] knob drag
// mode (0 circular, 1 vertical, 2 vertical and horizontal), [2] sequencer
// start/stop method (0 song commands, 1 sysex); 3-20 carried unread.
// PrefColor 0-5 are carried from one run to the next unread.
struct PreferenceState {
    std::array<std::int64_t, 21> Pref_Control{};
    std::array<std::string, 21> PrefColor{};
};

} // namespace vx
