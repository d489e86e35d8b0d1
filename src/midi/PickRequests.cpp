#include "midi/PickRequests.h"

#include <algorithm>

namespace vx {

void PickRequests::asked(std::int64_t n, std::uint64_t edits)
{
    if (m_requests.size() >= kKept)
        m_requests.pop_front();
    m_requests.push_back(Request{n, edits, m_shown, m_banks});
}

PickRequests::Taken PickRequests::answered(std::int64_t n)
{
    const auto it = std::find_if(m_requests.begin(), m_requests.end(), [n](const Request& r) { return r.program == n; });
    if (it == m_requests.end())
        return {};
    const Taken taken{true, it->edits, it->shown, it->banks};
    m_requests.erase(m_requests.begin(), it + 1);
    return taken;
}

PickRequests::Answer PickRequests::verdict(const Taken& taken, std::uint64_t edits) const
{
    if (!taken.asked)
        return Answer::Unasked;
    if (taken.banks != m_banks)
        return Answer::BankGone;
    if (taken.edits != edits || taken.shown != m_shown)
        return Answer::Overtaken;
    return Answer::Latest;
}

} // namespace vx
