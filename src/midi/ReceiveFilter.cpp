#include "midi/ReceiveFilter.h"

#include "state/SynthState.h"
#include "state/WindowFlags.h"
#include "midi/EngineViews.h"

namespace vx {

ReceiveFilter::ReceiveFilter(const SynthState& synth, const WindowFlags& windows, EngineViews& views,
                             ReceiveFilterClient& client)
    : m_synth(synth), m_windows(windows), m_views(views), m_client(client)
{
}

std::int64_t ReceiveFilter::selectedProgram() const
{
    const std::int64_t n = midi_sBn * 100 + midi_Spr - 1;
    return (n >= 0 && n <= 299) ? n : -1;
}

void ReceiveFilter::programChange(std::uint8_t data)
{
    midi_Spr = data;
    m_client.programChangeReceived();
}

void ReceiveFilter::SysexFilter(std::span<const std::uint8_t> packet)
{
    if (packet.empty() || packet[0] == 0xF8)
        return;
    const std::uint8_t s = packet[0];
    bool lamp = s <= 0xF0;

    if (s >= 0xB0 && s <= 0xBF) {
        if (packet.size() > 3) {
            SepMess(packet);
            lamp = false;
        } else if (packet.size() < 2) {
            lamp = false;   // truncated
        } else if (packet[1] == 32) {
            // The bank: a control change 32 without its value is refused.
            if (packet.size() == 3 && packet[2] < 0x80)
                midi_sBn = packet[2];
            else
                lamp = false;
        }
        // Every other controller is ignored (the lamp still lights).
    } else if (s >= 0xC0 && s <= 0xCF) {
        if (packet.size() >= 2 && packet[1] < 0x80)
            programChange(packet[1]);
        else
            lamp = false;
    } else if (s >= 0x80 && s <= 0x9F) {
        if (packet.size() >= 2 && packet[1] < 0x80) {
            if (m_windows.VPiano_Win && m_views.piano
                && static_cast<std::int64_t>(s & 0x0F) == (m_synth.MIDI_CH & 0x0F)) {
                if (s >= 0x90)
                    m_views.piano->NoteON(packet[1]);
                else
                    m_views.piano->NoteOFF(packet[1]);
            }
        } else {
            lamp = false;
        }
    } else if (s == 0xFA) {
        Seq_Start_Stop(11);
    } else if (s == 0xFC) {
        Seq_Start_Stop(10);
    } else if (s == 0xF0 || s < 0x80 || s == 0xF7) {
        // F0 starts afresh inside the assembler, whatever was unfinished.
        if (s == 0xF0)
            m_exclusiveSeen = true;
        else if (!m_exclusiveSeen)
            return;   // nothing was ever begun: ignored, no lamp
        m_assembler.feed(packet, [this](std::span<const std::uint8_t> message) {
            m_client.MIDIExclRec(message);
        });
    }

    if (lamp && m_views.lamps)
        m_views.lamps->Trigger_IN();
}

void ReceiveFilter::SepMess(std::span<const std::uint8_t> packet)
{
    for (std::size_t p = 0; p < packet.size(); p += 3) {
        const std::uint8_t b = packet[p];
        if (b >= 0xB0 && b <= 0xBF) {
            if (p + 2 < packet.size() && packet[p + 1] == 32 && packet[p + 2] < 0x80)
                midi_sBn = packet[p + 2];
        } else if (b >= 0xC0 && b <= 0xCF) {
            if (p + 1 < packet.size() && packet[p + 1] < 0x80)
                programChange(packet[p + 1]);
        }
    }
}

} // namespace vx
