#pragma once
// The queue of parameter changes received from the synthesizer, first in,
// first out. The dispatcher appends one record per parameter-change message
// inside the MIDI input event; the 10 ms apply timer takes them out in
// arrival order and shows them in the editor.
//
// Fixed capacity, allocated once with the object: 2000 records of four 64-bit
// fields (64000 bytes), so a flood of changes between two timer runs can never
// grow it. The engine applies the queue before a change is added to a full
// one, so nothing received is lost; should a record be added to a full queue
// anyway, the oldest gives way to it (what the synthesizer sent last is what
// the editor must end up showing) and droppedCount counts it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vx {

class ColClass {
public:
    static constexpr std::size_t kCapacity = 2000;

    // Appends one record (kind, parameter id, sub-id, value as received).
    void Add(std::int64_t kind, std::int64_t id, std::int64_t subId, std::int64_t value);
    // Removes record 0, the oldest; nothing when empty.
    void Remove();
    // Removes every record.
    void Clear() { m_head = 0; m_count = 0; }

    std::int64_t Count() const { return static_cast<std::int64_t>(m_count); }
    // Fields of record i (0 = oldest); 0 for an index outside 0 .. Count - 1.
    std::int64_t TypX(std::int64_t i) const { return field(i, &Record::kind); }
    std::int64_t ID(std::int64_t i) const { return field(i, &Record::id); }
    std::int64_t SID(std::int64_t i) const { return field(i, &Record::subId); }
    std::int64_t VALX(std::int64_t i) const { return field(i, &Record::value); }

    // Records dropped because the queue was full.
    std::size_t droppedCount() const { return m_dropped; }

private:
    struct Record {
        std::int64_t kind = 0;
        std::int64_t id = 0;
        std::int64_t subId = 0;
        std::int64_t value = 0;
    };
    std::int64_t field(std::int64_t i, std::int64_t Record::*member) const;

    std::array<Record, kCapacity> m_records{};
    std::size_t m_head = 0;   // slot of record 0
    std::size_t m_count = 0;
    std::size_t m_dropped = 0;
};

} // namespace vx
