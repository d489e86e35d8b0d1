#pragma once
// The receive filter: every packet that arrives at the synthesizer input port
// passes here, once, in arrival order.
//
// A packet is sorted by its first byte:
//   F8                 timing clock: dropped at once (no lamp)
//   B0-BF              control change: control change 32 records the bank; a
//                      longer packet is walked as several messages (SepMess)
//   C0-CF              program change: records the program, and the apply
//                      timer applies bank * 100 + program - 1 later
//   80-8F / 90-9F      note off / on on the program channel: shown on the
//                      on-screen keyboard while it is open
//   F0                 starts an exclusive message
//   00-7F, F7          continues the exclusive message being assembled
//   FA / FC            start / stop: nothing
// Exclusive messages are assembled across packets (bounded, one place: the
// SysexAssembler); every complete message is handed to the dispatcher on its
// own, also when one packet completes several. After a message has been
// dispatched, a continuation packet starts nothing and re-dispatches nothing.
// Packets of other kinds between the pieces of a message do not disturb it.
//
// The MIDI-in lamp lights after the action for packets that start with F0 or
// below, except a multi-message control-change packet, a truncated channel
// message and a continuation before any exclusive message was ever begun.

#include <cstdint>
#include <span>

#include "midi/SysexAssembler.h"

namespace vx {

struct SynthState;
struct WindowFlags;
struct EngineViews;

// Where the filter hands its results.
class ReceiveFilterClient {
public:
    virtual ~ReceiveFilterClient() = default;
    // One complete exclusive message, F0 ... F7.
    virtual void MIDIExclRec(std::span<const std::uint8_t> message) = 0;
    // A program change arrived: apply midi_sBn / midi_Spr on the next apply-timer run.
    virtual void programChangeReceived() = 0;
};

class ReceiveFilter {
public:
    // Reads the channel (synth.MIDI_CH) and whether the on-screen keyboard is open.
    ReceiveFilter(const SynthState& synth, const WindowFlags& windows, EngineViews& views,
                  ReceiveFilterClient& client);

    void SysexFilter(std::span<const std::uint8_t> packet);
    // A control-change packet holding several channel messages, walked in steps of three.
    void SepMess(std::span<const std::uint8_t> packet);

    // Bank from the last control change 32, data byte of the last program change.
    std::int64_t midi_sBn = 0;
    std::int64_t midi_Spr = 0;

    // The program number the last selection names (bank * 100 + program - 1);
    // -1 when it names none of 0-299.
    std::int64_t selectedProgram() const;

    // Does nothing: received start (11) and stop (10) are not acted upon.
    static void Seq_Start_Stop(std::int64_t) {}

private:
    void programChange(std::uint8_t data);

    const SynthState& m_synth;
    const WindowFlags& m_windows;
    EngineViews& m_views;
    ReceiveFilterClient& m_client;
    SysexAssembler m_assembler;
    bool m_exclusiveSeen = false;
};

} // namespace vx
