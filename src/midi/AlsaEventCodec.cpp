#include "midi/AlsaEventCodec.h"

#include <algorithm>

namespace vx::alsa {

namespace {
// Room for the longest short message the decoder produces (3 bytes) and the
// longest it could in theory (song position, MTC): generous.
constexpr long kDecodeRoom = 16;
} // namespace

int shortMessageLength(std::uint8_t status)
{
    if (status < 0x80)
        return 0;
    if (status < 0xC0)
        return 3;
    if (status < 0xE0)
        return 2;
    if (status < 0xF0)
        return 3;
    switch (status) {
    case 0xF0:
    case 0xF7:
        return 0;
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1; // F4-F6, F8-FF
    }
}

std::optional<std::vector<OutgoingPiece>> splitOutgoing(std::span<const std::uint8_t> packet)
{
    if (packet.empty())
        return std::nullopt;
    const std::uint8_t first = packet.front();
    if (first == 0xF0 || first == 0xF7 || first < 0x80)
        return std::vector<OutgoingPiece>{OutgoingPiece{true, packet}};

    std::vector<OutgoingPiece> pieces;
    std::size_t pos = 0;
    while (pos < packet.size()) {
        const int len = shortMessageLength(packet[pos]);
        if (len == 0 || pos + static_cast<std::size_t>(len) > packet.size())
            return std::nullopt;
        const auto msg = packet.subspan(pos, static_cast<std::size_t>(len));
        if (std::any_of(msg.begin() + 1, msg.end(), [](std::uint8_t b) { return b >= 0x80; }))
            return std::nullopt;
        pieces.push_back(OutgoingPiece{false, msg});
        pos += static_cast<std::size_t>(len);
    }
    return pieces;
}

QString portNameWithoutClient(const QString& client, const QString& port)
{
    const QString prefix = client + QLatin1Char(' ');
    if (!client.isEmpty() && port.startsWith(prefix) && port.size() > prefix.size())
        return port.mid(prefix.size());
    return port;
}

// Client numbers are 0-255 and port numbers 0-255 in practice; both are kept
// whole so distinct addresses never share a reference, and 0 stays "none".
MidiEndpointRef endpointRef(int client, int port)
{
    if (client < 0 || port < 0)
        return kNoEndpoint;
    return ((static_cast<MidiEndpointRef>(client) + 1) << 32) | static_cast<std::uint32_t>(port);
}

std::optional<std::pair<int, int>> endpointAddress(MidiEndpointRef ref)
{
    const MidiEndpointRef high = ref >> 32;
    if (high == 0 || high > 0x7FFFFFFF)
        return std::nullopt;
    const MidiEndpointRef low = ref & 0xFFFFFFFFu;
    if (low > 0x7FFFFFFF)
        return std::nullopt;
    return std::make_pair(static_cast<int>(high - 1), static_cast<int>(low));
}

bool isSourcePort(unsigned int capability)
{
    const unsigned int need = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    return (capability & need) == need && !(capability & SND_SEQ_PORT_CAP_NO_EXPORT);
}

bool isDestinationPort(unsigned int capability)
{
    const unsigned int need = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    return (capability & need) == need && !(capability & SND_SEQ_PORT_CAP_NO_EXPORT);
}

EventCodec::EventCodec()
{
    snd_midi_event_t* dev = nullptr;
    if (snd_midi_event_new(kDecodeRoom, &dev) < 0 || !dev)
        return;
    m_dev.reset(dev);
    snd_midi_event_no_status(dev, 1);
}

EventCodec::~EventCodec() = default;

std::vector<std::uint8_t> EventCodec::decode(const snd_seq_event_t& event)
{
    if (event.type == SND_SEQ_EVENT_SYSEX) {
        const auto* data = static_cast<const std::uint8_t*>(event.data.ext.ptr);
        if (!data || event.data.ext.len == 0)
            return {};
        return std::vector<std::uint8_t>(data, data + event.data.ext.len);
    }
    if (!m_dev)
        return {};
    unsigned char buf[kDecodeRoom];
    snd_midi_event_reset_decode(m_dev.get());
    const long n = snd_midi_event_decode(m_dev.get(), buf, kDecodeRoom, &event);
    if (n <= 0)
        return {};
    return std::vector<std::uint8_t>(buf, buf + n);
}

bool EventCodec::encode(const OutgoingPiece& piece, snd_seq_event_t& event)
{
    if (piece.bytes.empty())
        return false;
    if (piece.sysex) {
        snd_seq_ev_set_sysex(&event, static_cast<unsigned int>(piece.bytes.size()),
                             const_cast<std::uint8_t*>(piece.bytes.data()));
        return true;
    }
    if (!m_dev)
        return false;
    snd_midi_event_reset_encode(m_dev.get());
    const long used = snd_midi_event_encode(m_dev.get(), piece.bytes.data(),
                                            static_cast<long>(piece.bytes.size()), &event);
    return used == static_cast<long>(piece.bytes.size()) && event.type != SND_SEQ_EVENT_NONE;
}

} // namespace vx::alsa
