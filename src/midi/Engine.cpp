#include "midi/Engine.h"

#include "midi/DUMP_Class.h"

#include "state/AppState.h"
#include "state/GonotGuard.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "params/ParamTable.h"

namespace vx {

Engine::Engine(AppState& state, EngineViews& views)
    : m_state(state), m_views(views), m_midi(state, views), m_requests(state, views, m_midi),
      m_programs(state, views, m_midi, m_queue, m_requests, m_receive, *this),
      m_receive(state, views, m_midi, m_programs),
      m_senders(state, views, m_midi, m_requests), m_filter(state.synth, state.windows, views, *this)
{
    m_applyTimer.setSingleShot(true);
    m_applyTimer.setInterval(kApplyDelayMs);
    m_applyTimer.callOnTimeout([this] { PArMIDITimer_Action(); });
    m_transmitQueue = std::make_unique<DUMP_Class>(state, m_midi, m_programs, m_programs);
    m_transmitQueue->addLineEmptied([this] { m_receive.writesEnded(); });
}

Engine::~Engine() = default;

void Engine::SysexFilter(std::span<const std::uint8_t> packet)
{
    // Channel messages are logged as they came; exclusive messages once whole.
    if (m_views.messageLog && !packet.empty() && packet[0] >= 0x80 && packet[0] < 0xF0)
        m_views.messageLog->received(packet);
    m_filter.SysexFilter(packet);
}

void Engine::ReadWrite_MIDI(bool write)
{
    if (m_midiSettings)
        m_midiSettings(write);
}

void Engine::showMessage(const QString& text)
{
    if (m_views.messages)
        m_views.messages->message(text.toStdString());
}

void Engine::Trigger_OUT()
{
    if (m_views.lamps)
        m_views.lamps->Trigger_OUT();
}

void Engine::Trigger_KBD()
{
    if (m_views.lamps)
        m_views.lamps->Trigger_KBD();
}

bool Engine::VPiano_Win() const
{
    return m_state.windows.VPiano_Win;
}

void Engine::NoteON_R(int note)
{
    if (m_state.windows.VPiano_Win && m_views.piano)
        m_views.piano->NoteON_R(note);
}

void Engine::NoteOFF_R(int note)
{
    if (m_state.windows.VPiano_Win && m_views.piano)
        m_views.piano->NoteOFF_R(note);
}

int Engine::programChannel() const
{
    return static_cast<int>(m_state.synth.MIDI_CH & 0x0F);
}

void Engine::MIDIExclRec(std::span<const std::uint8_t> message)
{
    if (m_views.messageLog)
        m_views.messageLog->received(message);
    // A full queue is applied rather than made to drop its oldest change.
    if (m_queue.Count() >= static_cast<std::int64_t>(ColClass::kCapacity)
        && sysex::functionByte(message) == sysex::kFuncParamChange)
        applyPending();
    m_programs.MIDIExclRec(message);
}

void Engine::applyPending()
{
    if (m_programChangePending || m_paramChangesPending)
        PArMIDITimer_Action();
}

void Engine::programChangeReceived()
{
    // Everything queued so far belongs to the program being left.
    m_programChangePending = true;
    m_queuedBeforeProgramChange = m_queue.Count();
    m_droppedAtProgramChange = m_queue.droppedCount();
    armApply();
}

void Engine::paramChangesQueued()
{
    m_paramChangesPending = true;
    armApply();
}

void Engine::setApplyTimer(ApplyTimer* timer)
{
    m_apply->stop();
    m_apply = timer ? timer : &m_qtApplyTimer;
}

void Engine::armApply()
{
    // Counted from the first change pending: a later one never pushes the apply back.
    if (!m_apply->isActive())
        m_apply->start(kApplyDelayMs);
}

void Engine::stopApply()
{
    m_apply->stop();
}

// The changes that arrived before the program change, and are still queued
// (a full queue drops its oldest records first), are never shown over the new
// program nor stored into its record.
void Engine::dropChangesOfTheProgramLeft()
{
    const auto droppedSince = static_cast<std::int64_t>(m_queue.droppedCount() - m_droppedAtProgramChange);
    for (std::int64_t k = m_queuedBeforeProgramChange - droppedSince; k > 0 && m_queue.Count() > 0; --k)
        m_queue.Remove();
    m_queuedBeforeProgramChange = 0;
}

void Engine::PArMIDITimer_Action()
{
    stopApply();
    if (m_programChangePending) {
        m_programChangePending = false;
        const std::int64_t n = m_filter.selectedProgram();
        if (n >= 0) {
            dropChangesOfTheProgramLeft();
            m_programs.Show_Program(n);
        }
    }
    if (m_paramChangesPending) {
        m_paramChangesPending = false;
        GonotGuard guard(m_state.editor.GONOT);
        while (m_queue.Count() > 0) {
            const std::int64_t value = sysex::signedValue(m_queue.VALX(0));
            if (m_queue.ID(0) == sysex::kGlobalSection) {
                // Shown and kept; the guard keeps it from being sent back.
                m_senders.SendGlobalChange(1, m_queue.SID(0), value);
            } else {
                const std::int64_t index = Get_Param_Index(m_queue.ID(0), m_queue.SID(0));
                if (index >= 0)
                    m_senders.showParam(index, value);
            }
            m_queue.Remove();
        }
    }
}

} // namespace vx
