#pragma once
// The pop-up menu of a parameter group panel (a press in its top-left
// corner): the timbre sync switch, copy and paste of the group's section, and
// copy and paste of the group's whole timbre.
//
//   COMMON (0)         "Sync Timbre A-B Parameters", separator
//   timbre A (1-12)    sync, separator, "Copy <section>", "Paste <section>",
//                      separator, "Copy Timbre A", "Paste Timbre to A"
//   timbre B (13-24)   the same with "Copy Timbre B", "Paste Timbre to B"
//   25-27              sync, separator, "Copy <section>", "Paste <section>", separator

#include <cstdint>
#include <vector>

#include "midi/EngineViews.h"

namespace vx {

namespace GroupMenu {

enum Tag : std::int64_t {
    kCopySection = 1,
    kPasteSection = 2,
    kSync = 3,
    kCopyTimbreA = 5,
    kCopyTimbreB = 6,
    kPasteTimbreA = 7,
    kPasteTimbreB = 8,
};

// The menu of group 0-27; `sync` checks the sync item.
std::vector<PopupEntry> entries(std::int64_t group, bool sync);

} // namespace GroupMenu

} // namespace vx
