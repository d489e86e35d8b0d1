#pragma once
// The patch maker's arithmetic: what a choice in one of its rows takes into
// the edit program from the chosen program, and which values the locks put
// back after the assembled program is sent.
//
// Rows (29): 0 the whole program; 1-26 parameter group 1-26 (1-12 the
// groups of timbre A, 13-24 those of timbre B, 25 EFFECT, 26 ARPEGGIO);
// 27 all twelve groups of timbre A and 28 all twelve of timbre B, chosen
// through rows 1-12 and 13-24. COMMON (group 0) and VOCODER (group 27) have
// no row: only the whole program changes them.
//
// The copies move record bytes only; nothing is sent or shown here.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

namespace PatchRows {
inline constexpr int kCount = 29;
inline constexpr int kWholeProgram = 0;
inline constexpr int kFirstGroupRow = 1;
inline constexpr int kLastGroupRow = 26;
inline constexpr int kTimbreA = 27;
inline constexpr int kTimbreB = 28;
inline constexpr int kTimbreGroupCount = 12;

constexpr bool isRow(std::int64_t row)
{
    return row >= 0 && row < kCount;
}
constexpr bool isGroupRow(std::int64_t row)
{
    return row >= kFirstGroupRow && row <= kLastGroupRow;
}
constexpr bool isTimbreRow(std::int64_t row)
{
    return row == kTimbreA || row == kTimbreB;
}
// The first of the twelve group rows a timbre row chooses through (1 or 13);
// -1 for any other row.
constexpr int firstRowOfTimbre(std::int64_t row)
{
    return row == kTimbreA ? 1 : row == kTimbreB ? 13 : -1;
}
} // namespace PatchRows

// The parameter groups a choice in the row replaces, in the order they are
// copied: the row's own group for 1-26, groups 1-12 or 13-24 for 27 and 28,
// all 28 for row 0; none for another number.
std::vector<int> patchRowGroups(std::int64_t row);

// The edit program takes from `source` what the row replaces. Refused (false,
// the edit program unchanged) for a row outside 0-28 or when either record is
// not a whole 316 bytes.
bool assemblePatchRow(VX_Program& edit, std::int64_t row, const VX_Program& source);

// The four values the user can lock, in the order they are noted and put
// back: Level A, Level B, Arp On/Off, Tempo.
inline constexpr std::array<int, 4> kPatchLockParams{54, 134, 222, 221};
using PatchLockValues = std::array<std::int64_t, 4>;
using PatchLockStates = std::array<bool, 4>;

struct PatchPutBack {
    int param = 0;
    std::int64_t value = 0;
    bool operator==(const PatchPutBack&) const = default;
};

// The values to put back after the send, in lock order: the noted value of
// every lock that is on.
std::vector<PatchPutBack> patchPutBacks(const PatchLockValues& noted, const PatchLockStates& locks);

// The assembled program with the put-backs written into its record: what the
// synthesizer holds once the dump and the put-backs have arrived.
bool applyPutBacks(VX_Program& program, std::span<const PatchPutBack> putBacks);

// Status texts. `label` is the row's "P " + number, `name` the chosen
// program's twelve name bytes as they stand.
std::string patchProgramLabel(std::int64_t program);
// After a choice in the row.
std::string patchChoiceText(std::int64_t row, const std::string& label, const std::string& name);
// While the pointer is over the row; `layer` is "A" or "B".
std::string patchHoverText(std::int64_t row, const std::string& layer, const std::string& label,
                           const std::string& name);

} // namespace vx
