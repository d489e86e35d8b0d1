#pragma once
// The view mode the bank-side program lists share, and the short texts with
// which menus name a range of programs or a device bank.
//
// View modes differ only in the row height, and a list picks its row painter
// from its row height alone:
//   0 "Expanded"              48 px   expanded painter
//   1 "Names only "           20 px   names-only painter
//   2 "Names and Categories"  32 px   names-and-categories painter
// Any other mode number acts as 2. The mode is application-wide for the run
// (RowsHeight, 48 at every start, not saved): a list that opens later takes
// it, and a change reaches every list that follows the mode.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

enum class RowLayout { Expanded, NamesAndCategories, NamesOnly };

namespace List_Module {

inline constexpr std::int64_t kExpandedHeight = 48;
inline constexpr std::int64_t kNamesOnlyHeight = 20;
inline constexpr std::int64_t kNamesAndCategoriesHeight = 32;

// The view modes: 0 expanded, 1 names only, 2 names and categories.
inline constexpr std::int64_t kViewExpanded = 0;
inline constexpr std::int64_t kViewNamesOnly = 1;
inline constexpr std::int64_t kViewNamesAndCategories = 2;

// The row height of a view mode: 48, 20, else 32.
std::int64_t rowHeightOf(std::int64_t mode);
// The painter a row height calls for: 48 expanded, 20 names only, else names and categories.
RowLayout layoutOf(std::int64_t rowHeight);

// The items of the view pop-up menus, in their order, and the modes they choose.
inline constexpr const char* kViewMenuItems[] = {"Names only ", "Names and Categories", "Expanded"};
inline constexpr std::int64_t kViewMenuModes[] = {kViewNamesOnly, kViewNamesAndCategories, kViewExpanded};

// Names bank programs first..last (each clamped to 0-299): "005  NAME";
// two neighbours joined by " and "; a longer range (or last below first) by
// " ... " between its two ends.
std::string String_ProgramRange(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last);
// The same for the programs of a copy list, numbered by position from 1.
std::string String_List_Program_Range(std::span<const VX_Program> programs, std::int64_t first,
                                      std::int64_t last);
// "ROM 001-100", "ROM 101-200", "USER 201-300"; empty for any other bank.
std::string Bank_Name_Short(std::int64_t bank);

} // namespace List_Module

// A list that follows the shared view mode.
class ViewModeFollower {
public:
    virtual ~ViewModeFollower() = default;
    virtual void Change_View(std::int64_t mode) = 0;
};

// The shared view mode and the lists that follow it, in the order they are
// told (the editor's bank list first, then the bank manager's lists while
// that window is open: each list joins when it opens and leaves when it goes).
class ListViewModes {
public:
    std::int64_t RowsHeight = List_Module::kExpandedHeight;

    void Change_List_View_Mode(std::int64_t mode);
    void follow(ViewModeFollower* list);
    void leave(ViewModeFollower* list);

private:
    std::vector<ViewModeFollower*> m_followers;
};

} // namespace vx
