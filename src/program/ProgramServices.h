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
    // True while a port to the synthesizer is open: what is sent can reach it.
    virtual bool connected() const { return true; }
};

// Where a program dump goes out: the MIDI channel (only its low four bits
// are used), the buffer that keeps the last dump built, the sender, and the
// model selected (arc: the Vortalux ARC), which every program sent is held to.
struct DumpRoute {
    std::int64_t channel = 0;
    std::vector<std::uint8_t>& lastDump;
    SysexSender& sender;
    bool arc = false;
};

// The parameter controls a record's values are pushed through: control
// `index` (0-233) takes `value` and sends it as one parameter change, the
// way a mouse edit goes.
class ParamValuePush {
public:
    virtual ~ParamValuePush() = default;
    virtual void pushParam(std::int64_t index, std::int64_t value) = 0;
};

// What the editor and the bank lists show of programs.
class ProgramDisplay {
public:
    virtual ~ProgramDisplay() = default;
    // Shows the program in the editor with the echo guard set; sends nothing.
    // The edit program is held to the model selected before it is shown.
    virtual void Display_Sound(const VX_Program& program) = 0;
    // Refreshes the bank lists; with select true selects the current program's row.
    virtual void UpdateBanks(bool select) = 0;
};

// Where programs leave for the synthesizer and where they are shown: the
// pair every window that sends programs is given together (the MIDI
// engine's). A services struct takes it as a base, so its users keep
// reaching `sender` and `display`.
struct ProgramOutput {
    SysexSender* sender = nullptr;
    ProgramDisplay* display = nullptr;
    void setOutput(ProgramOutput output) { *this = output; }
};

} // namespace vx
