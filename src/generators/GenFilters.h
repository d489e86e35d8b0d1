#pragma once
// The parameter exclusion grid of the sound generators: which program
// parameters the morpher and the breeding may change.
//
// One row per program parameter except the category (a generated program
// keeps its first program's category): 233 rows in parameter order. Each row
// names its parameter group, so the grid can show the rows grouped under the
// group's name. Every row starts included. A change made through the setters
// raises Changed once, after the change, and only when something changed.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "params/ParamTable.h"

namespace vx {

class GenFilters {
public:
    static constexpr int kRowCount = kProgramParamCount - 1;

    GenFilters();

    int rowCount() const { return static_cast<int>(smIndex.size()); }

    // Rows in grid order: the parameter index, its group, its display name
    // ("CUTOFF"; a caption its group uses several times is numbered, as
    // "NAME 1" ... "NAME 12"), and whether the row is excluded.
    std::vector<std::int64_t> smIndex;
    std::vector<std::int64_t> PRP;
    std::vector<std::string> SPC;

    bool excluded(int row) const;
    // The long name of the row's group ("OSC 1", "VIRTUAL PARAM"); empty for
    // a row outside the grid.
    std::string_view groupName(int row) const;
    // The row of a parameter index; -1 for the category and any index outside 0-233.
    int rowOf(std::int64_t param) const;

    // Setters of the user's choices. Out-of-range rows and groups change nothing.
    void setExcluded(int row, bool excluded);
    void toggle(int row);
    // Every row of the group (0-27) excluded or included at once.
    void setGroupExcluded(std::int64_t group, bool excluded);
    // "Reset All": every row included.
    void ResetAll();

    // Per parameter index 0-233: true when a generator must leave the
    // parameter as the first program has it (its row is excluded, or it has
    // no row: the category).
    const std::array<bool, kProgramParamCount>& keptParams() const { return m_kept; }

    // Raised after a user change, with the grid.
    std::function<void(const GenFilters&)> Changed;

private:
    // Applies one row's choice; true when it changed.
    bool apply(int row, bool excluded);
    void raiseChanged();

    std::vector<bool> m_excluded;
    std::array<bool, kProgramParamCount> m_kept{};
};

} // namespace vx
