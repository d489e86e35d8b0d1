#pragma once
// The senders of every message that goes to the synthesizer, the on-line
// check and the identity reply.
//
// Every message goes out at once, in call order, through the back end made at
// start-up (the program makes the CoreMIDI-shaped one over ALSA; the tests also
// drive the Windows-shaped one over its virtual kit), which cuts exclusive
// messages into the pieces its ports carry and flashes the MIDI-out lamp: no
// output queue, no pacing, no retry, and no sender waits for an answer (flows
// that expect a reply are driven by the receive side). Without a back end
// nothing is sent.
//
// On-line state: a device inquiry and the current-program and global requests
// clear AppState::ON_LINE and arm the 500 ms on-line timer; an accepted answer
// sets the flag again, and when the timer fires the editor's indicator
// repaints from it ("ON-LINE" or "OFF-LINE").
//
// Device inquiries: each one that leaves (Send_sysex, whoever sent it) is
// numbered in AppState::engine.inquiries and stays unanswered until an
// identity reply answers it (the oldest first) or the synthesizer's input is
// connected anew. Each has its own deadline, its time on the wire plus the
// answer grace, run by one timer for them all in the order they left: an
// inquiry still unanswered then (sent to a synthesizer not yet switched on,
// or while it was silent) is overdue and owes nothing any more, and the
// transmit queue is told, since its count of the replies before its own
// question may have changed. The transmit queue reads the inquiries when it
// asks, to know which reply is its own.
// Requests for the current program are numbered too (engine.editBuffers),
// each with the changes the editor's program had been through when it left,
// and have their own deadline, the time on the wire of the request and its
// answer plus the answer grace: the dispatcher tells from them whether an
// answer holds the editor's program as it is now. Past its deadline a
// request owes nothing; its answer is still looked for as long again, as a
// late one. A whole program sent to the edit buffer counts as a change.

#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

#include "midi/DeadlineLine.h"
#include "program/ProgramServices.h"

namespace vx {

struct AppState;
struct EngineViews;
class MidiBackend;

class VX_MIDI_Module : public SysexSender {
public:
    static constexpr int kOnLineCheckMs = 500;

    VX_MIDI_Module(AppState& state, EngineViews& views);

    void setBackend(MidiBackend* backend) { m_backend = backend; }
    MidiBackend* backend() const { return m_backend; }

    // F0 42 3g 00 01 18 on the program channel.
    std::array<std::uint8_t, 6> SHEAD() const;

    // Device search: setup window off-line, on-line check, identity request.
    void Poll();
    // One request: 16 current program, 14 global data, 28 program n, 17 write
    // n. The first request after MIDI_DIS was set is swallowed (and clears it).
    void Send_REQUEST(std::int64_t type, std::int64_t n);
    // Program parameter 0-233 (ids from the parameter table) and global
    // parameter 0-175: one parameter-change message; other indexes send nothing.
    void Send_Param(std::int64_t index, std::int64_t value);
    void Send_GlobalParam(std::int64_t index, std::int64_t value);
    // Selects program n (0-299): control change 0, control change 32, program change.
    void Send_BNPR(std::int64_t n);
    // Channel messages; a status outside 80-EF or a data byte outside 0-127 sends nothing.
    void Send_CC(std::int64_t status, std::int64_t d1, std::int64_t d2);
    void Send_PR(std::int64_t status, std::int64_t d1);
    // A complete exclusive message.
    void Send_sysex(const std::vector<std::uint8_t>& message) override;
    void Send_sysex(std::span<const std::uint8_t> message);
    bool connected() const override;

    // Clears the on-line flag and arms the 500 ms check.
    void OnLine_test();
    // The identity reply: a Vortalux answer sets the channel (device byte 0-15
    // only) and the on-line flag; anything else shows "Connected - Device Unknown".
    // Either answers the oldest device inquiry still unanswered.
    void DeviceInq(std::span<const std::uint8_t> message);
    // The synthesizer's input was connected (anew): no reply to an inquiry
    // sent before is awaited any more.
    void inputConnected();
    // How long a device inquiry is owed its reply.
    int inquiryDeadlineMs() const;
    // Runs while a device inquiry sent has not passed its deadline.
    const QTimer& inquiryDeadlineTimer() const { return m_inquiryDeadlines.timer(); }
    // The oldest inquiry's deadline passed, with any other whose time has
    // come (the timer's action; a test may call it in its place).
    void InquiryDeadline_Action() { m_inquiryDeadlines.passFirst(); }
    // How long a request for the edit buffer is owed its answer.
    int editBufferDeadlineMs() const;
    // Run while a request for the edit buffer is owed, and while a late
    // answer to one is still looked for.
    const QTimer& editBufferDeadlineTimer() const { return m_editBufferDeadlines.timer(); }
    const QTimer& editBufferLateTimer() const { return m_editBufferLateOnes.timer(); }
    // The channel chooser's item n (0 "All Channels", 1-16): the program channel
    // becomes n - 1 for 1-16, then the channel setting is sent.
    void SetMidiChan(std::int64_t n);

    // The on-line timer's action: the indicator repaints.
    void TimerONLINE_Action();
    QTimer& onLineTimer() { return m_onLineTimer; }

private:
    void logSent(std::span<const std::uint8_t> message);
    void logSent(std::initializer_list<std::uint8_t> message) { logSent(std::span<const std::uint8_t>(message.begin(), message.size())); }

    AppState& m_state;
    EngineViews& m_views;
    void inquirySent();
    void inquiriesOverdue(std::uint64_t last);
    void editBufferAsked();

    MidiBackend* m_backend = nullptr;
    QTimer m_onLineTimer;
    // The deadlines of the inquiries and of the requests for the edit buffer
    // sent, answered or not; then how long a late answer to the latter is
    // still looked for.
    DeadlineLine m_inquiryDeadlines;
    DeadlineLine m_editBufferDeadlines;
    DeadlineLine m_editBufferLateOnes;
};

} // namespace vx
