#pragma once
// The MIDI engine: the senders, the receive filter, the dispatcher, the
// pending edit-buffer requests, the parameter senders and the queue of
// received changes, wired together over one AppState and one table of views.
//
// Everything runs on the Qt event loop. Input arrives packet by packet
// through SysexFilter, called by the back end for the synthesizer input; dumps,
// acknowledgements and the identity reply are handled inside that event.
//
// Received changes (state machine of the apply one-shot):
//   Idle       nothing pending; the one-shot is stopped.
//   Pending    a program change or parameter change was recorded in the input
//              event and the 10 ms one-shot started. Later changes join what
//              is pending without starting it again, so a stream that never
//              pauses is still shown at most 10 ms after its first change.
//   Applied    the one-shot ends (-> Idle): the pending program change first,
//              then the queued parameter changes in arrival order, shown under
//              the echo guard. Parameter changes that arrived before the
//              program change belong to the program left and are dropped with
//              it. A program change naming no program 0-299 is ignored and
//              drops nothing.
// What is pending is applied at once, before the one-shot ends, in two
// cases: a dump the dispatcher is about to show (edit buffer, program, global
// block) arrived after it, so the dump lands over it; or a parameter change
// finds the received-change queue full, so no change is ever dropped and the
// edit record ends holding the synthesizer's values.

#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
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
class DUMP_Class;
struct EngineViews;

// The one-shot that applies received changes, as the engine drives it. The
// engine runs it on its own QTimer; a test may put a timer of its own in its
// place and call Engine::PArMIDITimer_Action when its clock reaches the end.
class ApplyTimer {
public:
    virtual ~ApplyTimer() = default;
    // Starts counting ms; a start while counting starts the count again.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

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
    void synthInputConnected() override { m_midi.inputConnected(); }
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
    // PArMIDITimer_Action now, when a change is pending.
    void applyPending() override;

    VX_MIDI_Module& midi() { return m_midi; }
    Program_Module& programs() { return m_programs; }
    BankReceive& bankReceive() { return m_receive; }
    Dump_req_Module& requests() { return m_requests; }
    ModuleNew& senders() { return m_senders; }
    ReceiveFilter& filter() { return m_filter; }
    ColClass& PRMC() { return m_queue; }
    // The queue of program dumps sent one by one, each waiting for the
    // synthesizer's acknowledgement; its windows report through the views.
    DUMP_Class& transmitQueue() { return *m_transmitQueue; }
    QTimer& applyTimer() { return m_applyTimer; }
    // The apply one-shot in place of the engine's QTimer; null: the QTimer again.
    void setApplyTimer(ApplyTimer* timer);

    // The interfaces the program record and the parameter controls call out to.
    SysexSender& sysexSender() { return m_midi; }
    ParamChangeSink& paramSink() { return m_senders; }
    ArpChangeSink& arpSink() { return m_senders; }
    GlobalChangeSink& globalSink() { return m_senders; }
    ProgramDisplay& display() { return m_programs; }
    // Both, for the services of the windows that send programs.
    ProgramOutput programOutput() { return {&m_midi, &m_programs}; }

    bool programChangePending() const { return m_programChangePending; }
    bool paramChangesPending() const { return m_paramChangesPending; }

private:
    void MIDIExclRec(std::span<const std::uint8_t> message) override;
    void programChangeReceived() override;
    void paramChangesQueued() override;
    void dropChangesOfTheProgramLeft();
    void armApply();
    void stopApply();

    class QtApplyTimer final : public ApplyTimer {
    public:
        explicit QtApplyTimer(QTimer& timer) : m_timer(timer) {}
        void start(int ms) override { m_timer.start(ms); }
        void stop() override { m_timer.stop(); }
        bool isActive() const override { return m_timer.isActive(); }

    private:
        QTimer& m_timer;
    };

    AppState& m_state;
    EngineViews& m_views;
    ColClass m_queue;
    VX_MIDI_Module m_midi;
    Dump_req_Module m_requests;
    // The dispatcher is built before the bank receive: it only keeps a
    // reference to it, while the receive is handed the dispatcher as its
    // display, which must be whole by then.
    Program_Module m_programs;
    BankReceive m_receive;
    ModuleNew m_senders;
    ReceiveFilter m_filter;
    QTimer m_applyTimer;
    QtApplyTimer m_qtApplyTimer{m_applyTimer};
    ApplyTimer* m_apply = &m_qtApplyTimer;
    std::function<void(bool)> m_midiSettings;
    bool m_programChangePending = false;
    bool m_paramChangesPending = false;
    // Queue length and drop count when the last program change arrived.
    std::int64_t m_queuedBeforeProgramChange = 0;
    std::size_t m_droppedAtProgramChange = 0;
    // Made last: it sends through the service and shows through the dispatcher.
    std::unique_ptr<DUMP_Class> m_transmitQueue;
};

} // namespace vx
