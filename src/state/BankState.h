#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <array>
#include <cstdint>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

struct BankState {
    // The bank mirror: slots 0-299 are programs 001-300, slot 300 is unused.
    std::array<VX_Program, 301> EVL_PROG;
    // The editor's program copy buffer (Copy Program / Paste Program):
    // entries 0 .. COPY_PROG_COUNT-1 are in use.
    std::vector<VX_Program> COPY_PRG;
    std::int64_t COPY_PROG_COUNT = 0;
};

} // namespace vx
