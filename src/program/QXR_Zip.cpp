#include "program/QXR_Zip.h"

#include "program/VX_Program.h"

namespace vx::QXR_Zip {

namespace {

// Unpacking writes into a fixed 400-byte work area, as the synthesizer's own
// unpacker does; the length limits below keep every write inside it.
constexpr std::size_t kWorkArea = 400;

// Bytes k = 0 .. count-1 of the group that starts at packed[c], written to
// work[b + k]: the 7-bit data byte plus bit k of the flag byte as bit 7.
void unpackGroup(std::span<const std::uint8_t> packed, std::size_t c, std::uint8_t* work,
                 std::size_t b, int count)
{
    const std::uint8_t flags = packed[c];
    for (int k = 0; k < count; ++k) {
        const auto data = static_cast<std::uint8_t>(packed[c + 1 + static_cast<std::size_t>(k)] & 0x7F);
        const auto top = static_cast<std::uint8_t>(((flags >> k) & 1) << 7);
        work[b + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(data | top);
    }
}

} // namespace

Block Pack_Data_Prg(std::span<const std::uint8_t> record)
{
    if (record.size() < kRecordSize)
        return {};
    Block packed(kPackedProgramSize, 0);
    for (std::size_t g = 0; g < 45; ++g) {
        std::uint8_t flags = 0;
        for (std::size_t k = 0; k < 7; ++k) {
            const std::uint8_t byte = record[7 * g + k];
            flags = static_cast<std::uint8_t>(flags | ((byte >> 7) << k));
            packed[8 * g + 1 + k] = static_cast<std::uint8_t>(byte & 0x7F);
        }
        packed[8 * g] = flags;
    }
    packed[360] = static_cast<std::uint8_t>(record[315] >> 7);
    packed[361] = static_cast<std::uint8_t>(record[315] & 0x7F);
    return packed;
}

Block UnPackData_Prg(std::span<const std::uint8_t> packed)
{
    const std::size_t n = packed.size();
    // After the whole groups comes one partial group that reads six bytes
    // (flag + five data bytes), so the length must leave 6 or 7 bytes over.
    if (n < 14 || n > 455 || n % 8 < 6)
        return {};
    std::uint8_t work[kWorkArea] = {};
    const std::size_t groups = n / 8;
    for (std::size_t g = 0; g < groups; ++g)
        unpackGroup(packed, 8 * g, work, 7 * g, 7);
    unpackGroup(packed, 8 * groups, work, 7 * groups, 5);
    return Block(work, work + kRecordSize);
}

Block UnPackData_Glb(std::span<const std::uint8_t> packed)
{
    const std::size_t n = packed.size();
    if (n < 8 || n > 463)
        return {};
    const std::size_t groups = n / 8;
    Block out(7 * groups, 0);
    for (std::size_t g = 0; g < groups; ++g)
        unpackGroup(packed, 8 * g, out.data(), 7 * g, 7);
    return out;
}

} // namespace vx::QXR_Zip
