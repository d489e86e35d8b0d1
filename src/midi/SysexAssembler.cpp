#include "midi/SysexAssembler.h"

namespace vx {

std::size_t SysexAssembler::feed(std::span<const std::uint8_t> bytes, const Sink& sink)
{
    std::size_t delivered = 0;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            // A run of data bytes: taken whole while collecting, else skipped.
            std::size_t end = i;
            while (end < n && bytes[end] < 0x80)
                ++end;
            if (m_state == State::Collecting) {
                const std::size_t run = end - i;
                // Room must stay for the closing F7.
                if (m_buffer.size() + run + 1 > kMaxMessageSize) {
                    m_buffer.clear();
                    m_buffer.shrink_to_fit();
                    m_state = State::Discarding;
                    ++m_overflows;
                } else {
                    m_buffer.insert(m_buffer.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(end));
                }
            }
            i = end;
            continue;
        }
        if (b == 0xF0) {
            m_buffer.clear();
            m_buffer.push_back(b);
            m_state = State::Collecting;
        } else if (b == 0xF7) {
            if (m_state == State::Collecting) {
                m_buffer.push_back(b);
                m_state = State::Idle;
                ++delivered;
                // Handed over as its own block, so a sink that feeds or
                // resets this assembler cannot pull it from under itself.
                std::vector<std::uint8_t> message;
                message.swap(m_buffer);
                m_buffer.reserve(message.size());
                if (sink)
                    sink(std::span<const std::uint8_t>(message));
            } else {
                m_state = State::Idle;
            }
        } else if (b >= 0xF8) {
            // Real-time byte: allowed anywhere, not part of the message.
        } else {
            m_buffer.clear();
            m_state = State::Idle;
        }
        ++i;
    }
    return delivered;
}

void SysexAssembler::reset()
{
    m_buffer.clear();
    m_state = State::Idle;
}

} // namespace vx
