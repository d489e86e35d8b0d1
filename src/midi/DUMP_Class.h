#pragma once
// The program dump transmit queue: writes a list of programs into numbered
// program locations of the synthesizer, one numbered program dump at a time,
// the next only after the synthesizer acknowledged the previous one.
//
// State machine (Active / Transmitting):
//   Idle                 Active false. An acknowledgement does nothing.
//   Queued               add_Item filled slots 0, 1, 2 ... (Active true).
//   Sending, direct      StartMe sent the first slot; each acknowledgement
//                        sends the next; the last one ends the run and makes
//                        the last location written the current program.
//   Sending, window      as direct, started by the transmit window's Start;
//                        each acknowledgement advances its progress; the last
//                        one closes the window and refreshes the bank lists.
//   Abandoned            the transmit window was closed before the end:
//                        the next acknowledgement clears the queue (Idle).
// A start finds only what add_Item queued since the previous start; a start
// with nothing newly queued clears the queue and sends nothing, so an
// abandoned run can never be sent by a later one.
// Dumps always carry what the bank mirror holds at the target location; with
// the copy flag the start first writes the queued copies into the mirror.
// Slots a caller did not fill in this run are skipped (never a stale slot of
// an earlier run). Nothing times out: an unanswered dump leaves the run waiting.

#include "program/VX_Program.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vx {

struct AppState;
class SysexSender;
class ProgramDisplay;
class TransmitQueue;

// Makes a program of the bank mirror the current one (on screen and on the
// synthesizer); the engine's Program_Module does it.
class ProgramSelector {
public:
    virtual ~ProgramSelector() = default;
    virtual void Select_Program(std::int64_t n, bool sendOnly, bool request) = 0;
};

// The transmit window, as the queue drives it. ShowToTransmit makes a fresh
// window for the range and shows it modally: it returns when the window has
// closed. The window calls DUMP_Class::StartMe from its Start button and
// keeps AppState::Trn_ON true while it is open.
class TransmitWindowView {
public:
    virtual ~TransmitWindowView() = default;
    virtual void ShowToTransmit(std::int64_t first, std::int64_t last, bool copy) = 0;
    // One more program released: the bar advances by one, the status reads the text.
    virtual void advance(const std::string& status) = 0;
    // Closes the window if it is open.
    virtual void closeWindow() = 0;
};

class DUMP_Class {
public:
    static constexpr std::size_t kSlots = 1001;
    static constexpr std::int64_t kLastLocation = kBankProgramCount - 1;

    DUMP_Class(AppState& app, SysexSender& sender, ProgramDisplay& display, ProgramSelector& selector);
    ~DUMP_Class();
    DUMP_Class(const DUMP_Class&) = delete;
    DUMP_Class& operator=(const DUMP_Class&) = delete;

    // The queue as the exclusive dispatcher reaches it on an acknowledgement.
    TransmitQueue& engineQueue() { return *m_engineQueue; }

    void setTransmitWindow(TransmitWindowView* window) { m_window = window; }

    // Queues a copy of the program for a location (0-299) in a slot
    // (0-1000), which becomes the last slot. Refused (false, nothing
    // changes) for a location or slot out of range or a program without a
    // whole 316-byte record.
    bool add_Item(const VX_Program& program, std::int64_t location, std::int64_t slot);
    // Starts the run: with copy, the queued copies go into the bank mirror
    // first; then the first slot's location is sent.
    void StartMe(bool copy);
    // One acknowledgement: the next slot, or the end of the run.
    void ExecuteMe();
    bool isActive() const { return Active; }
    // Window-driven run: opens the transmit window for the range; returns
    // when it has closed.
    void Show_Transmit(std::int64_t first, std::int64_t last, bool copy);
    // Bank b (0-2) of the mirror, or all 300 programs, through the window.
    void Transmit_Bank(std::int64_t bank);
    void Transmit_All();

    // The queue's fields, readable (the window and tests look at them).
    bool Active = false;
    std::int64_t DRAG_COUNT = 0;   // after the start: programs still to send after the current one
    std::int64_t LAST_PRG = 0;     // location most recently released
    bool Transmitting = false;     // the run is window-driven
    std::int64_t INCR = 0;         // slot to look at next
    std::int64_t DEST(std::int64_t slot) const;
    const VX_Program* DRAG(std::int64_t slot) const;

private:
    void endRun();
    void clearQueue();
    // The first slot from `from` up to the last one that this run filled; -1 when none.
    std::int64_t nextFilled(std::int64_t from) const;
    bool sendLocation(std::int64_t location);

    AppState& m_app;
    SysexSender& m_sender;
    ProgramDisplay& m_display;
    ProgramSelector& m_selector;
    TransmitWindowView* m_window = nullptr;
    std::unique_ptr<TransmitQueue> m_engineQueue;

    std::array<std::int64_t, kSlots> m_dest{};
    std::array<VX_Program, kSlots> m_drag{};
    std::array<bool, kSlots> m_filled{};
    std::int64_t m_lastSlot = -1;  // last slot of the run being queued or sent
    bool m_collecting = false;     // add_Item calls belong to the run being queued
    bool m_queuedForStart = false; // add_Item filled a slot since the last start
};

// "Sending 201 NAME": the status line for a released location.
std::string transmitStatusText(std::int64_t location, const std::string& name);

} // namespace vx
