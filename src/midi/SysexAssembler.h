#pragma once
// Reassembles system-exclusive messages from the packets that carry them.
//
// State machine (one instance per input, fed in arrival order):
//   Idle        - outside a message: data bytes and F7 are strays and ignored.
//   Collecting  - after F0: data bytes are appended; F7 completes the message,
//                 which goes to the sink, and the state returns to Idle.
//   Discarding  - the message outgrew kMaxMessageSize: the rest of it is
//                 skipped up to its F7 and nothing of it reaches the sink.
// A new F0 always starts afresh (an unfinished message is dropped); a channel
// or system-common status byte (80-EF, F1-F6) ends an unfinished message the
// way MIDI defines it; real-time bytes (F8-FF) may sit inside a message and
// are skipped without disturbing it. Every complete message is delivered on
// its own, also when one packet holds several, and a continuation that comes
// after a complete message delivers nothing again.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vx {

class SysexAssembler {
public:
    // Largest message kept, F0 and F7 included.
    static constexpr std::size_t kMaxMessageSize = 64 * 1024;

    using Sink = std::function<void(std::span<const std::uint8_t> message)>;

    // Feeds the bytes of one packet; calls sink once per complete message
    // (F0 ... F7), in order. Returns the number of messages delivered.
    std::size_t feed(std::span<const std::uint8_t> bytes, const Sink& sink);

    // Drops any unfinished message.
    void reset();

    bool inMessage() const { return m_state != State::Idle; }
    // Bytes of the unfinished message held so far (0 when none).
    std::size_t pendingSize() const { return m_buffer.size(); }
    // Messages dropped because they outgrew kMaxMessageSize.
    std::size_t overflowCount() const { return m_overflows; }

private:
    enum class State { Idle, Collecting, Discarding };
    State m_state = State::Idle;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_overflows = 0;
};

} // namespace vx
