#pragma once
// The recording sender and display, for every test of a part that sends
// exclusive messages or shows programs (standard C++ only, so the record and
// file tests take them too).

#include <cstdint>
#include <string>
#include <vector>

#include "program/ProgramServices.h"
#include "program/VX_Program.h"

namespace vx::fakes {

// Keeps every message sent, in order.
struct RecordingSender : SysexSender {
    std::vector<Block> sent;
    void Send_sysex(const std::vector<std::uint8_t>& message) override { sent.push_back(message); }
    // The locations (0-299) of the numbered program dumps sent, in order.
    std::vector<int> locations() const
    {
        std::vector<int> out;
        for (const Block& m : sent)
            if (m.size() > 8)
                out.push_back(m[7] + 128 * m[8]);
        return out;
    }
};

// Keeps what the editor was given to show and every bank-list refresh, and
// both in one sequence ("show", "banks", "banks+select").
struct RecordingDisplay : ProgramDisplay {
    std::vector<Block> shown;
    std::vector<bool> updates;
    std::vector<std::string> events;
    void Display_Sound(const VX_Program& program) override
    {
        events.push_back("show");
        shown.push_back(program.GetData());
    }
    void UpdateBanks(bool select) override
    {
        events.push_back(select ? "banks+select" : "banks");
        updates.push_back(select);
    }
};

} // namespace vx::fakes
