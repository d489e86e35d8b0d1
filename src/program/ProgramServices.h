#pragma once
// The narrow services the program record and the parameter model call out to.
// The MIDI engine and the editor implement them; tests give recording fakes.

#include <cstdint>
#include <vector>

namespace vx {

class VX_Program;

// Sends one complete exclusive message (F0 ... F7) to the synthesizer's port.
class SysexSender {
public:
    virtual ~SysexSender() = default;
    virtual void Send_sysex(const std::vector<std::uint8_t>& message) = 0;
};

// The program-parameter sender: kind 1 applies and sends (index, value);
// kind 99 asks the value pop-up for the value first.
class ParamChangeSink {
public:
    virtual ~ParamChangeSink() = default;
    virtual void SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value) = 0;
};

// What the editor and the bank lists show of programs.
class ProgramDisplay {
public:
    virtual ~ProgramDisplay() = default;
    // Shows the program in the editor with the echo guard set; sends nothing.
    virtual void Display_Sound(const VX_Program& program) = 0;
    // Refreshes the bank lists; with select true selects the current program's row.
    virtual void UpdateBanks(bool select) = 0;
};

} // namespace vx
