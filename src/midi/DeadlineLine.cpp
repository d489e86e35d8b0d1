#include "midi/DeadlineLine.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vx {

DeadlineLine::DeadlineLine(std::function<void(std::uint64_t)> passed)
    : m_passed(std::move(passed))
{
    m_timer.setSingleShot(true);
    m_timer.callOnTimeout([this] { passFirst(); });
}

void DeadlineLine::add(std::uint64_t number, int ms)
{
    m_line.push_back(Deadline{number, QDeadlineTimer(ms)});
    if (!m_timer.isActive() || ms < m_timer.remainingTime())
        m_timer.start(ms);
}

void DeadlineLine::clear()
{
    m_line.clear();
    m_timer.stop();
}

void DeadlineLine::passFirst()
{
    m_timer.stop();
    if (m_line.empty())
        return;
    // The last one whose time has come; the first passes in any case.
    std::size_t passing = 0;
    for (std::size_t i = 1; i < m_line.size(); ++i)
        if (m_line[i].due.hasExpired())
            passing = i;
    const std::uint64_t last = m_line[passing].number;
    m_line.erase(m_line.begin(), m_line.begin() + static_cast<std::ptrdiff_t>(passing) + 1);
    if (!m_line.empty()) {
        qint64 next = m_line.front().due.remainingTime();
        for (const Deadline& d : m_line)
            next = std::min(next, d.due.remainingTime());
        m_timer.start(static_cast<int>(next));
    }
    m_passed(last);
}

} // namespace vx
