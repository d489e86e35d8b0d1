#include "midi/ColClass.h"

namespace vx {

void ColClass::Add(std::int64_t kind, std::int64_t id, std::int64_t subId, std::int64_t value)
{
    if (m_count == kCapacity) {
        Remove();
        ++m_dropped;
    }
    m_records[(m_head + m_count) % kCapacity] = Record{kind, id, subId, value};
    ++m_count;
}

void ColClass::Remove()
{
    if (m_count == 0)
        return;
    m_head = (m_head + 1) % kCapacity;
    --m_count;
}

std::int64_t ColClass::field(std::int64_t i, std::int64_t Record::*member) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_count)
        return 0;
    return m_records[(m_head + static_cast<std::size_t>(i)) % kCapacity].*member;
}

} // namespace vx
