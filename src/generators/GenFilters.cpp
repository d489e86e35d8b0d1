#include "generators/GenFilters.h"

#include <map>
#include <utility>

#include "program/VX_Program.h"

namespace vx {

GenFilters::GenFilters()
{
    // How often each caption occurs in its group, to number the repeats.
    std::map<std::pair<std::int64_t, std::string>, int> uses;
    for (int p = 0; p < kProgramParamCount; ++p) {
        if (p == kCategoryParam)
            continue;
        const auto& d = kProgramParams[static_cast<std::size_t>(p)];
        ++uses[{d.Group, trimName(d.Caption)}];
    }
    std::map<std::pair<std::int64_t, std::string>, int> seen;
    smIndex.reserve(kRowCount);
    for (int p = 0; p < kProgramParamCount; ++p) {
        if (p == kCategoryParam)
            continue;
        const auto& d = kProgramParams[static_cast<std::size_t>(p)];
        std::string caption = trimName(d.Caption);
        const std::pair<std::int64_t, std::string> key{d.Group, caption};
        if (uses[key] > 1) {
            caption += ' ';
            caption += std::to_string(++seen[key]);
        }
        smIndex.push_back(p);
        PRP.push_back(d.Group);
        SPC.push_back(std::move(caption));
    }
    m_excluded.assign(smIndex.size(), false);
    m_kept[static_cast<std::size_t>(kCategoryParam)] = true;
}

bool GenFilters::excluded(int row) const
{
    return row >= 0 && row < rowCount() && m_excluded[static_cast<std::size_t>(row)];
}

std::string_view GenFilters::groupName(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return GrpName[static_cast<std::size_t>(PRP[static_cast<std::size_t>(row)])];
}

int GenFilters::rowOf(std::int64_t param) const
{
    if (param < 0 || param >= kProgramParamCount || param == kCategoryParam)
        return -1;
    return static_cast<int>(param < kCategoryParam ? param : param - 1);
}

bool GenFilters::apply(int row, bool excluded)
{
    if (row < 0 || row >= rowCount() || m_excluded[static_cast<std::size_t>(row)] == excluded)
        return false;
    m_excluded[static_cast<std::size_t>(row)] = excluded;
    m_kept[static_cast<std::size_t>(smIndex[static_cast<std::size_t>(row)])] = excluded;
    return true;
}

void GenFilters::raiseChanged()
{
    if (Changed)
        Changed(*this);
}

void GenFilters::setExcluded(int row, bool excluded)
{
    if (apply(row, excluded))
        raiseChanged();
}

void GenFilters::toggle(int row)
{
    if (row >= 0 && row < rowCount())
        setExcluded(row, !excluded(row));
}

void GenFilters::setGroupExcluded(std::int64_t group, bool excluded)
{
    bool changed = false;
    for (int r = 0; r < rowCount(); ++r) {
        if (PRP[static_cast<std::size_t>(r)] == group)
            changed = apply(r, excluded) || changed;
    }
    if (changed)
        raiseChanged();
}

void GenFilters::ResetAll()
{
    bool changed = false;
    for (int r = 0; r < rowCount(); ++r)
        changed = apply(r, false) || changed;
    if (changed)
        raiseChanged();
}

} // namespace vx
