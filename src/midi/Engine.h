#pragma once
// The MIDI engine: the senders, the receive filter, the dispatcher, the
// pending edit-buffer requests, the parameter senders and the queue of
// received changes, wired together over one AppState and one table of views.
//
// Everything runs on the Qt event loop. Input arrives packet by packet
// through SysexFilter, called by the back end for the synthesizer input; dumps,
// acknowledgements and the identity reply are handled inside that event.
// Received program and parameter changes are only recorded there and applied
// by the 10 ms one-shot apply timer, outside the input event. A program
// change and parameter changes pending together are both applied, the
// program change first; parameter changes that arrived before the program
// change belong to the program left and are dropped with it. A program
// change naming no program 0-299 is ignored and drops nothing.

#include <QTimer>

#include <cstdint>
#include <functional>
#include <span>

#include "midi/BankReceive.h"
#include "midi/ColClass.h"
#include "midi/Dispatcher.h"
#include "midi/Dump_req_Module.h"
#include "midi/MidiBackend.h"
#include "midi/ModuleNew.h"
#include "midi/ReceiveFilter.h"
#include "midi/VX_MIDI_Module.h"

namespace vx {

struct AppState;
struct EngineViews;

// The engine is also what the back end calls out to (MidiBackendHost): packets
// from the synthesizer input, the device inquiry after the port search, the
// lamps and the on-screen keyboard.
class Engine : public MidiBackendHost, private ReceiveFilterClient, private ApplyScheduler {
public:
    static constexpr int kApplyDelayMs = 10;

    Engine(AppState& state, EngineViews& views);
    ~Engine() override;

    // The back end that carries every message out (none: nothing is sent).
    void setBackend(MidiBackend* backend) { m_midi.setBackend(backend); }
    // Reads (false) or writes (true) the model's MIDI settings file for the back end.
    void setMidiSettingsHandler(std::function<void(bool)> handler) { m_midiSettings = std::move(handler); }

    // MidiBackendHost
    void SysexFilter(std::span<const std::uint8_t> packet) override;
    void ReadWrite_MIDI(bool write) override;
    void showMessage(const QString& text) override;
    void Poll() override { m_midi.Poll(); }
    void Trigger_OUT() override;
    void Trigger_KBD() override;
    bool VPiano_Win() const override;
    void NoteON_R(int note) override;
    void NoteOFF_R(int note) override;
    int programChannel() const override;

    // The apply timer's action: a pending program change, then the queued
    // parameter changes (program parameters in the editor, global ones in the
    // global settings), shown under the echo guard; sends nothing.
    void PArMIDITimer_Action();

    VX_MIDI_Module& midi() { return m_midi; }
    Program_Module& programs() { return m_programs; }
    BankReceive& bankReceive() { return m_receive; }
    Dump_req_Module& requests() { return m_requests; }
    ModuleNew& senders() { return m_senders; }
    ReceiveFilter& filter() { return m_filter; }
    ColClass& PRMC() { return m_queue; }
    QTimer& applyTimer() { return m_applyTimer; }

    // The interfaces the program record and the parameter controls call out to.
    SysexSender& sysexSender() { return m_midi; }
    ParamChangeSink& paramSink() { return m_senders; }
    ArpChangeSink& arpSink() { return m_senders; }
    GlobalChangeSink& globalSink() { return m_senders; }
    ProgramDisplay& display() { return m_programs; }

    bool programChangePending() const { return m_programChangePending; }
    bool paramChangesPending() const { return m_paramChangesPending; }

private:
    void MIDIExclRec(std::span<const std::uint8_t> message) override;
    void programChangeReceived() override;
    void paramChangesQueued() override;
    void dropChangesOfTheProgramLeft();

    AppState& m_state;
    EngineViews& m_views;
    ColClass m_queue;
    VX_MIDI_Module m_midi;
    Dump_req_Module m_requests;
    BankReceive m_receive; // its display is m_programs, bound before it is built
    Program_Module m_programs;
    ModuleNew m_senders;
    ReceiveFilter m_filter;
    QTimer m_applyTimer;
    std::function<void(bool)> m_midiSettings;
    bool m_programChangePending = false;
    bool m_paramChangesPending = false;
    // Queue length and drop count when the last program change arrived.
    std::int64_t m_queuedBeforeProgramChange = 0;
    std::size_t m_droppedAtProgramChange = 0;
};

} // namespace vx
