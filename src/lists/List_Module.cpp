#include "lists/List_Module.h"

#include <algorithm>

#include "state/ProgramNumber.h"

namespace vx {

namespace List_Module {

std::int64_t rowHeightOf(std::int64_t mode)
{
    switch (mode) {
    case 0:
        return kExpandedHeight;
    case 1:
        return kNamesOnlyHeight;
    default:
        return kNamesAndCategoriesHeight;
    }
}

RowLayout layoutOf(std::int64_t rowHeight)
{
    if (rowHeight == kExpandedHeight)
        return RowLayout::Expanded;
    if (rowHeight == kNamesOnlyHeight)
        return RowLayout::NamesOnly;
    return RowLayout::NamesAndCategories;
}

namespace {

// One end of a range: the number, two blanks and the trimmed name.
std::string rangeEnd(std::span<const VX_Program> programs, std::int64_t i)
{
    const std::string name = i < static_cast<std::int64_t>(programs.size())
                                 ? programs[static_cast<std::size_t>(i)].shownName()
                                 : std::string();
    return Declaration_Module::FormatPrg(i) + "  " + name;
}

std::string range(std::span<const VX_Program> programs, std::int64_t first, std::int64_t last)
{
    first = std::clamp<std::int64_t>(first, 0, kLastProgram);
    last = std::clamp<std::int64_t>(last, 0, kLastProgram);
    const std::string a = rangeEnd(programs, first);
    if (first == last)
        return a;
    const std::string b = rangeEnd(programs, last);
    return trimName(a) + (last == first + 1 ? " and " : " ... ") + trimName(b);
}

} // namespace

std::string String_ProgramRange(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last)
{
    return range(bank, first, last);
}

std::string String_List_Program_Range(std::span<const VX_Program> programs, std::int64_t first,
                                      std::int64_t last)
{
    return range(programs, first, last);
}

std::string Bank_Name_Short(std::int64_t bank)
{
    switch (bank) {
    case 0:
        return "ROM 001-100";
    case 1:
        return "ROM 101-200";
    case 2:
        return "USER 201-300";
    default:
        return {};
    }
}

} // namespace List_Module

void ListViewModes::Change_List_View_Mode(std::int64_t mode)
{
    RowsHeight = List_Module::rowHeightOf(mode);
    for (ViewModeFollower* list : m_followers)
        list->Change_View(mode);
}

void ListViewModes::follow(ViewModeFollower* list)
{
    if (list && std::find(m_followers.begin(), m_followers.end(), list) == m_followers.end())
        m_followers.push_back(list);
}

void ListViewModes::leave(ViewModeFollower* list)
{
    m_followers.erase(std::remove(m_followers.begin(), m_followers.end(), list), m_followers.end());
}

} // namespace vx
