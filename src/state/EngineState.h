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

// The requests for the synthesizer's edit buffer (the current program) sent
// on its input connection, each with the count of changes the editor's
// program had been through when it left (EditorState::changeCount). An
// answer carries no mark of the request it answers, and holds the edit
// buffer as it was when the synthesizer heard that request: it holds the
// editor's program only when nothing changed that since. The synthesizer
// answers in order, so an answer is taken for the oldest request owed.
// A request is owed only until its own deadline: past it, it owes nothing
// (the synthesizer was silent, or switched off with its port open), and a
// later answer is not taken for its own. Its answer may still come, late,
// for as long again: an answer then may be that late one, and counts as old
// as it (MaybeLate), but is taken for neither, so a request that is never
// answered costs at most a question more, for a short while, never the
// answers after it.
struct EditBufferRequests {
    enum class Reply {
        Current,   // answers a request made since the editor's program last changed
        Older,     // answers a request made before that change
        MaybeLate, // may be the late answer to a request past its deadline, made before that change
        Unasked,   // nothing is owed: the synthesizer sent it of its own
    };
    struct Request {
        std::uint64_t number = 0;
        std::uint64_t changes = 0;
    };
    std::uint64_t lastSent = 0;
    std::deque<Request> owed; // within their deadline, oldest first
    std::deque<Request> late; // past it, their answer may still come

    std::uint64_t sent(std::uint64_t changes)
    {
        owed.push_back(Request{++lastSent, changes});
        return lastSent;
    }
    // Request n, and every one sent before it, has passed its deadline.
    void passedDeadline(std::uint64_t n)
    {
        while (!owed.empty() && owed.front().number <= n) {
            late.push_back(owed.front());
            owed.pop_front();
        }
    }
    // No answer to request n, nor to any sent before it, is awaited any more.
    void lateOnesGone(std::uint64_t n)
    {
        while (!late.empty() && late.front().number <= n)
            late.pop_front();
        while (!owed.empty() && owed.front().number <= n)
            owed.pop_front();
    }
    // An answer arrived, the editor's program having been through `changes`.
    Reply answered(std::uint64_t changes)
    {
        if (!late.empty()) {
            // The late answer of the oldest, or an answer to a request still
            // owed: it counts as the older of the two.
            const bool current = late.front().changes == changes && (owed.empty() || owed.front().changes == changes);
            late.pop_front();
            return current ? Reply::Current : Reply::MaybeLate;
        }
        if (owed.empty())
            return Reply::Unasked;
        const Request oldest = owed.front();
        owed.pop_front();
        return oldest.changes == changes ? Reply::Current : Reply::Older;
    }
    // A request made since the editor's program had been through `changes`
    // is owed its answer.
    bool askedSince(std::uint64_t changes) const
    {
        return !owed.empty() && owed.back().changes == changes;
    }
    // A new connection: no answer to a request sent before can come on it.
    void forgetAll()
    {
        owed.clear();
        late.clear();
    }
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
    // on that connection.
    EditBufferRequests editBuffers;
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
