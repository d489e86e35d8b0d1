#pragma once
// The byte side of the ALSA sequencer: what the sequencer's events become as
// packets and back, the names and references of its ports, and which ports
// are sources and destinations. None of it needs a sequencer device.
//
// Incoming: an exclusive event's data is passed on unchanged (it may be one
// piece of a longer message); every other MIDI event becomes the bytes of one
// whole message, always with its status byte (no running status).
// Outgoing: a packet that starts with F0, F7 or a data byte is one piece of an
// exclusive message and leaves unchanged as one exclusive event; any other
// packet must consist of whole short messages whose data bytes are all below
// 0x80, or it is refused as a whole.

#include "midi/MidiService.h"

#include <alsa/asoundlib.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vx::alsa {

// Bytes of a short message with this status (1-3); 0 for F0, F7 and data bytes.
int shortMessageLength(std::uint8_t status);

struct OutgoingPiece {
    bool sysex = false;
    std::span<const std::uint8_t> bytes;
};

// The events a packet leaves as (views into the packet); nothing when the
// packet is empty or malformed.
std::optional<std::vector<OutgoingPiece>> splitOutgoing(std::span<const std::uint8_t> packet);

// "client:port" naming: the client's name is the endpoint's model, the port's
// name its name, without a leading "<client name> " that many drivers repeat
// ("Vortalux" / "Vortalux SOUND" gives "Vortalux:SOUND").
QString portNameWithoutClient(const QString& client, const QString& port);

// An endpoint's reference from its sequencer address and back.
MidiEndpointRef endpointRef(int client, int port);
std::optional<std::pair<int, int>> endpointAddress(MidiEndpointRef ref);

// Which other clients' ports are listed: readable and subscribable ports are
// sources, writable and subscribable ones destinations; hidden ports never.
bool isSourcePort(unsigned int capability);
bool isDestinationPort(unsigned int capability);

// Converts between sequencer events and message bytes. Owns its ALSA MIDI
// event parser (freed with it); running status is off in both directions.
class EventCodec {
public:
    EventCodec();
    ~EventCodec();
    EventCodec(const EventCodec&) = delete;
    EventCodec& operator=(const EventCodec&) = delete;

    bool isValid() const { return m_dev != nullptr; }

    // The bytes of a received event; empty for events that are no MIDI message
    // (announcements, queue control ...).
    std::vector<std::uint8_t> decode(const snd_seq_event_t& event);

    // Fills the event (type and data only) for one piece of splitOutgoing. An
    // exclusive piece points at the piece's bytes, which must outlive the event.
    bool encode(const OutgoingPiece& piece, snd_seq_event_t& event);

private:
    struct Deleter {
        void operator()(snd_midi_event_t* dev) const { snd_midi_event_free(dev); }
    };
    std::unique_ptr<snd_midi_event_t, Deleter> m_dev;
};

} // namespace vx::alsa
