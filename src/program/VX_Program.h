#pragma once
// One synthesizer program: its 316-byte record, byte for byte as it travels
// (unpacked) in the synthesizer's program dumps.

#include <cstdint>
#include <optional>
#include <vector>

namespace vx {

using Block = std::vector<std::uint8_t>;

inline constexpr std::size_t kRecordSize = 316;

class VX_Program {
public:
    // The record; absent until a block is stored, 316 bytes when complete.
    std::optional<Block> Data;
    bool Dirty = false;
    std::vector<std::int64_t> Par;   // decoded values 0-233 once VX_Set_Params ran
    std::int64_t Tag = 0;
};

} // namespace vx
