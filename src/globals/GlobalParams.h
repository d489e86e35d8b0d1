#pragma once
// The table of the synthesizer's global settings: one entry per byte of the
// unpacked global data (entries 0-175), with its group panel, caption, range
// and the place of its control on the panel. Entries 0-127 are the settings
// (13 of them reserved, in no group), 128-175 the 48 favourite slots.
// Both synthesizer models use the same table.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "globals/QvzGlbCont.h"

namespace vx {

struct ControlServices;

inline constexpr int kGlobalSlots = 301;         // GlbV indexes 0-300
inline constexpr int kGlobalEntryCount = 176;    // entries that stand for a byte of the global data
inline constexpr int kGlobalSettingCount = 128;  // entries 0-127; 128-175 are the favourites
inline constexpr int kGlobalGroupCount = 9;
inline constexpr int kGlobalGroupNameSlots = 31; // GrpGlbName indexes 0-30
inline constexpr std::int64_t kNoGlobalGroup = -1;

using GlobalTable = std::array<QvzGlbCont, kGlobalSlots>;
using GlobalGroupNames = std::array<std::string, kGlobalGroupNameSlots>;

struct GlobalDescriptor {
    std::int64_t Group;       // 0-8, or -1 for a reserved entry shown on no panel
    std::string_view Caption; // as written; stored upper-cased by the control
    std::int64_t Min;
    std::int64_t Max;
};

// Entries 0-127 by index.
extern const std::array<GlobalDescriptor, kGlobalSettingCount> kGlobalParams;

// Group names by group number.
extern const std::array<std::string_view, kGlobalGroupCount> kGlobalGroupNames;

// Favourites: 6 rows of 8 columns; row r, column c is entry 128 + 8 r + c,
// captioned by its row.
inline constexpr int kFavouriteRows = 6;
inline constexpr int kFavouriteColumns = 8;
extern const std::array<std::string_view, kFavouriteRows> kFavouriteRowCaptions;

// One laid-out control: the arguments of QvzGlbCont::Set_Controls.
struct GlobalControlPlace {
    std::int64_t Index;
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t Width;
    std::int64_t Height;
    std::int64_t Kind;
    std::int64_t Param;
    bool NoCap;
};

// The controls placed one by one (groups 0, 1, 3-7), in the order they are laid out.
extern const std::array<GlobalControlPlace, 54> kGlobalControlPlaces;

// Lays out the controls of kGlobalControlPlaces.
void Construct_GlbCntr(GlobalTable& GlbV);

// Builds the whole global table: 301 fresh entries, the nine group names,
// every descriptor, the entry numbers and then the layout (favourites and the
// control-change map by rule after Construct_GlbCntr). `services` (the
// global sender, the favourites' program names, the mouse preferences) is
// handed to every entry and may be null.
void Construct_GlbParam(GlobalTable& GlbV, GlobalGroupNames& GrpGlbName,
                        const ControlServices* services = nullptr);

// The value of a received global-data byte for an entry. Entries whose range
// has negative values take bytes 128-255 as two's complement (255 is -1, "Off"
// for a control-change map entry); every other byte keeps its value 0-255.
std::int64_t GlobalByteValue(const QvzGlbCont& entry, std::uint8_t byte);

// Stores a received block of global data: byte i becomes the raw value of
// entry i (GlobalByteValue), for as many entries as the table and the block
// both have; nothing is clamped or shown yet (the panels re-apply the values).
void storeGlobalBlock(GlobalTable& GlbV, std::span<const std::uint8_t> block);

} // namespace vx
