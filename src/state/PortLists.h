#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <array>
#include <cstdint>
#include <string>

namespace vx {

// Ports found by the last enumeration: element k + 1 names row k
// (k = 0 .. count - 1); element 0 is unused, room for 128 ports a direction.
struct PortLists {
    std::array<std::string, 129> MIDIPORT_IN_NAME{};
    std::array<std::string, 129> MIDIPORT_OUT_NAME{};
    std::int64_t MIDIPORT_IN_COUNT = 0;
    std::int64_t MIDIPORT_OUT_COUNT = 0;
};

} // namespace vx
