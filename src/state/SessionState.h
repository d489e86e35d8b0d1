#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <array>
#include <string>

namespace vx {

struct SessionState {
    // Lines of the main settings file as read; lines 0 and 1 are written back unchanged.
    std::array<std::string, 101> ssA{};
    bool QUITED = false;        // the user confirmed quitting; never cleared
};

} // namespace vx
