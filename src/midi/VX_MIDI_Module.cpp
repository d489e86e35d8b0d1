#include "midi/VX_MIDI_Module.h"

#include "state/AppState.h"
#include "globals/GlobalParams.h"
#include "midi/DUMP_Class.h"
#include "midi/EngineViews.h"
#include "midi/MidiBackend.h"
#include "midi/SysexMessages.h"
#include "params/ParamTable.h"

namespace vx {

VX_MIDI_Module::VX_MIDI_Module(AppState& state, EngineViews& views)
    : m_state(state), m_views(views),
      m_inquiryDeadlines([this](std::uint64_t last) { inquiriesOverdue(last); }),
      m_editBufferDeadlines([this](std::uint64_t last) { m_state.engine.editBuffers.passedDeadline(last); }),
      m_editBufferLateOnes([this](std::uint64_t last) { m_state.engine.editBuffers.lateOnesGone(last); })
{
    m_onLineTimer.setSingleShot(true);
    m_onLineTimer.setInterval(kOnLineCheckMs);
    m_onLineTimer.callOnTimeout([this] { TimerONLINE_Action(); });
}

std::array<std::uint8_t, 6> VX_MIDI_Module::SHEAD() const
{
    return vx::SHEAD(m_state.synth.MIDI_CH);
}

void VX_MIDI_Module::Poll()
{
    if (m_state.windows.Win_MIDI_IO == 1 && m_views.midiSetup)
        m_views.midiSetup->SetOffLine();
    OnLine_test();
    Send_sysex(sysex::identityRequest());
}

void VX_MIDI_Module::Send_REQUEST(std::int64_t type, std::int64_t n)
{
    if (m_state.engine.MIDI_DIS) {
        m_state.engine.MIDI_DIS = false;
        return;
    }
    const auto message = sysex::request(type, n, m_state.synth.MIDI_CH);
    if (!message)
        return;
    if (type == sysex::kReqCurrent || type == sysex::kReqGlobal)
        OnLine_test();
    Send_sysex(*message);
}

void VX_MIDI_Module::Send_Param(std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= kProgramParamCount)
        return;
    const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(index)];
    Send_sysex(sysex::paramChange(d.mID, d.sID, value, m_state.synth.MIDI_CH));
}

void VX_MIDI_Module::Send_GlobalParam(std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= kGlobalEntryCount)
        return;
    const auto a = sysex::globalParamAddress(index);
    Send_sysex(sysex::paramChange(a.id, a.subId, value, m_state.synth.MIDI_CH));
}

void VX_MIDI_Module::Send_BNPR(std::int64_t n)
{
    if (n < 0 || n > 299)
        return;
    for (const auto& m : sysex::programSelect(n, m_state.synth.MIDI_CH)) {
        if (m.size == 3)
            Send_CC(m.bytes[0], m.bytes[1], m.bytes[2]);
        else
            Send_PR(m.bytes[0], m.bytes[1]);
    }
}

void VX_MIDI_Module::Send_CC(std::int64_t status, std::int64_t d1, std::int64_t d2)
{
    if (!m_backend || status < 0x80 || status > 0xEF || d1 < 0 || d1 > 127 || d2 < 0 || d2 > 127)
        return;
    if (m_backend->sendCC(static_cast<int>(status), static_cast<int>(d1), static_cast<int>(d2)))
        logSent({static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2)});
}

void VX_MIDI_Module::Send_PR(std::int64_t status, std::int64_t d1)
{
    if (!m_backend || status < 0x80 || status > 0xEF || d1 < 0 || d1 > 127)
        return;
    if (m_backend->sendPR(static_cast<int>(status), static_cast<int>(d1)))
        logSent({static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(d1)});
}

bool VX_MIDI_Module::connected() const
{
    return m_backend && m_backend->outputOpen();
}

void VX_MIDI_Module::Send_sysex(const std::vector<std::uint8_t>& message)
{
    Send_sysex(std::span<const std::uint8_t>(message));
}

void VX_MIDI_Module::Send_sysex(std::span<const std::uint8_t> message)
{
    if (!m_backend || message.empty())
        return;
    if (!m_backend->sendSysex(message))
        return;
    // Every device inquiry leaves here, whoever asks (the setup window, the
    // port search, the transmit queue after a deadline): it is numbered and
    // its own deadline runs, for the queue to tell its reply from theirs.
    // Every request for the current program is numbered too (the editor's
    // activation, RECEIVE, the operations that need the edit buffer), and a
    // whole program sent to the edit buffer makes the answers to those sent
    // before it old.
    if (sysex::isIdentityRequest(message))
        inquirySent();
    else if (sysex::isCurrentRequest(message))
        editBufferAsked();
    else if (sysex::isWholeProgramDump(message, false))
        ++m_state.editor.shownCount;
    logSent(message);
}

int VX_MIDI_Module::inquiryDeadlineMs() const
{
    return DUMP_Class::inquiryDeadlineMs(m_state.engine.answerGraceMs);
}

int VX_MIDI_Module::editBufferDeadlineMs() const
{
    return DUMP_Class::wireMs(sysex::kCurrentRequestSize + sysex::kCurrentDumpSize) + m_state.engine.answerGraceMs;
}

void VX_MIDI_Module::inquirySent()
{
    m_inquiryDeadlines.add(m_state.engine.inquiries.sent(), inquiryDeadlineMs());
}

void VX_MIDI_Module::inquiriesOverdue(std::uint64_t last)
{
    m_state.engine.inquiries.passedDeadline(last);
    if (m_views.transmit)
        m_views.transmit->inquiryOverdue();
}

void VX_MIDI_Module::editBufferAsked()
{
    const std::uint64_t number = m_state.engine.editBuffers.sent(m_state.editor.changeCount());
    const int ms = editBufferDeadlineMs();
    m_editBufferDeadlines.add(number, ms);
    m_editBufferLateOnes.add(number, 2 * ms);
}

// Only what left is logged.
void VX_MIDI_Module::logSent(std::span<const std::uint8_t> message)
{
    if (m_views.messageLog)
        m_views.messageLog->sent(message);
}

void VX_MIDI_Module::inputConnected()
{
    // Replies to requests sent before cannot come on the new connection.
    m_state.engine.inquiries.forgetAll();
    m_inquiryDeadlines.clear();
    m_state.engine.editBuffers.forgetAll();
    m_editBufferDeadlines.clear();
    m_editBufferLateOnes.clear();
}

void VX_MIDI_Module::OnLine_test()
{
    m_state.engine.ON_LINE = false;
    m_onLineTimer.start();
}

void VX_MIDI_Module::TimerONLINE_Action()
{
    if (m_views.onLine)
        m_views.onLine->Status();
}

void VX_MIDI_Module::DeviceInq(std::span<const std::uint8_t> message)
{
    // Whatever it says, it answers the oldest inquiry not answered yet.
    m_state.engine.inquiries.answered();
    const auto reply = sysex::parseIdentityReply(message);
    if (!reply)
        return;
    const bool setupOpen = m_state.windows.Win_MIDI_IO == 1 && m_views.midiSetup;
    if (!reply->isVortalux) {
        if (setupOpen)
            m_views.midiSetup->setStatusText("Connected - Device Unknown");
        return;
    }
    if (setupOpen)
        m_views.midiSetup->SetOnLine();
    if (reply->channel)
        m_state.synth.MIDI_CH = *reply->channel;
    m_state.engine.ON_LINE = true;
    if (m_views.transmit)
        m_views.transmit->synthFound();
}

void VX_MIDI_Module::SetMidiChan(std::int64_t n)
{
    if (n < 0 || n > 16)
        return;
    const std::int64_t old = m_state.synth.MIDI_CH & 0x0F;
    if (n >= 1)
        m_state.synth.MIDI_CH = n - 1;
    for (const auto& m : sysex::channelSetting(old, n))
        Send_CC(m.bytes[0], m.bytes[1], m.bytes[2]);
}

} // namespace vx
