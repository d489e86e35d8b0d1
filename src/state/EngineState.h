#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "program/VX_Program.h"
#include "state/SynthState.h"

namespace vx {

inline constexpr int kAnswerGraceMs = 2000;

// The device inquiries sent on the synthesizer's input connection, numbered
// from 1 in the order they left. The synthesizer answers in order, so a
// reply is taken for the oldest inquiry not answered yet. An inquiry is owed
// its reply only until its own deadline (its time on the wire plus the
// answer grace): past it, it is overdue, and nothing waits for it any more,
// though its reply may still come, late. Every inquiry up to lastOverdue
// has passed its deadline; the overdue ones are thus the oldest unanswered.
struct DeviceInquiries {
    std::uint64_t lastSent = 0;
    std::uint64_t lastOverdue = 0;
    std::deque<std::uint64_t> unanswered; // numbers, oldest first

    std::uint64_t sent()
    {
        unanswered.push_back(++lastSent);
        return lastSent;
    }
    void answered()
    {
        if (!unanswered.empty())
            unanswered.pop_front();
    }
    // Inquiry n, and every one sent before it, has passed its deadline.
    void passedDeadline(std::uint64_t n) { lastOverdue = std::max(lastOverdue, n); }
    // Those sent before inquiry n are answered or never will be.
    void settledBefore(std::uint64_t n)
    {
        while (!unanswered.empty() && unanswered.front() < n)
            unanswered.pop_front();
    }
    // A new connection: no reply to an inquiry sent before can come on it.
    void forgetAll()
    {
        unanswered.clear();
        lastOverdue = lastSent;
    }
    bool isOverdue(std::uint64_t n) const { return n <= lastOverdue; }
};

// MIDI engine: connection and receive state.
struct EngineState {
    bool ON_LINE = false;           // the synthesizer answered since the last on-line check
    std::int64_t Receive_TYPE = -1; // bank receive kind: 199 all, 299 user bank, 0 none (-1 at start-up)
    bool MIDI_DIS = false;          // drop the next request to the synthesizer once
    // Device inquiries sent on the synthesizer's input connection.
    DeviceInquiries inquiries;
    // How long past its time on the wire the synthesizer is given to answer
    // (a program dump's acknowledgement, a device inquiry's reply), in ms.
    int answerGraceMs = kAnswerGraceMs;
    // Requests for the current program (the synthesizer's edit buffer) sent
    // on that connection and not answered yet; answered in order too.
    int currentRequestsUnanswered = 0;
    bool MACX = true;               // the CoreMIDI-shaped platform (set on Linux, the one platform the program builds on)
    std::array<std::string, 128> CCCol{}; // MIDI controller names, filled at start-up (LoadLabels)
    // The last program dump built by Send_To_Edit / Send_To_Rom.
    Block MIDIOutXBuffer;
};

// The route of the program dumps sent with this synthesizer's channel and
// model, the out buffer keeping the last dump.
inline DumpRoute dumpRoute(const SynthState& synth, EngineState& engine, SysexSender& sender)
{
    return {synth.MIDI_CH, engine.MIDIOutXBuffer, sender, synth.VX_ARC};
}

} // namespace vx
