#pragma once
// Where each program-parameter group panel sits and how large it is. Groups
// 1-27 lie on the editor's long horizontal strip (x along the strip, y down
// from its top), in seven columns; group 0 (COMMON) is placed in the editor
// window itself. The strip is 4157 pixels wide.

#include <array>
#include <cstdint>

#include "params/ParamTable.h"

namespace vx {

struct GroupRect {
    std::int64_t L; // left edge
    std::int64_t T; // top edge
    std::int64_t W; // width
    std::int64_t H; // height
};

// Indexed by group number 0-27.
extern const std::array<GroupRect, kGroupCount> kGroupRects;

// Width of the whole strip of panels.
inline constexpr std::int64_t kGroupStripWidth = 4157;

// Fills entries 0-27 of the four tables (indexes 0-30; 28-30 are left as they are).
void SetGroup_LTWH(std::array<std::int64_t, kGroupNameSlots>& grpL, std::array<std::int64_t, kGroupNameSlots>& grpT,
                   std::array<std::int64_t, kGroupNameSlots>& grpW, std::array<std::int64_t, kGroupNameSlots>& grpH);

} // namespace vx
