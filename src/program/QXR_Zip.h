#pragma once
// Seven-bit packing of program and global data for exclusive messages.
//
// Exclusive messages carry only 7-bit data bytes. The synthesizer packs eight
// bits into groups of eight bytes: a flag byte whose bit k (k = 0-6) is bit 7
// of data byte k, followed by the seven data bytes with bit 7 cleared.
//
// Packed program data (366 bytes) from the 316-byte record:
//   8g          flag byte of group g = 0-44 (record bytes 7g .. 7g + 6)
//   8g + 1 + k  record byte 7g + k, low seven bits
//   360         flag byte of record byte 315 (bit 0 only)
//   361         record byte 315, low seven bits
//   362-365     0
//
// Packed global data: whole groups only, seven bytes from every eight; the
// global dump carries 256 packed bytes that give 224.

#include <cstdint>
#include <span>
#include <vector>

namespace vx {

using Block = std::vector<std::uint8_t>;

namespace QXR_Zip {

inline constexpr std::size_t kPackedProgramSize = 366;
inline constexpr std::size_t kPackedGlobalSize = 256;

// The 366-byte packed form of record bytes 0-315. A record shorter than 316
// bytes cannot be packed: the answer is then an empty block.
Block Pack_Data_Prg(std::span<const std::uint8_t> record);

// The 316-byte record unpacked from packed program data. The packed length
// must be 8k + 6 or 8k + 7 bytes, 14 to 455 (the dumps carry 366); any other
// length is refused with an empty block. Data bytes are taken as 7-bit values
// (a stray bit 7 is dropped), so every answer byte comes from one data byte
// and one flag bit. Record bytes the packed data does not reach are 0.
Block UnPackData_Prg(std::span<const std::uint8_t> packed);

// The global data unpacked from packed global data: seven bytes from each
// whole group of eight; bytes after the last whole group are ignored. The
// packed length must be 8 to 463 bytes; any other length gives an empty block.
Block UnPackData_Glb(std::span<const std::uint8_t> packed);

} // namespace QXR_Zip
} // namespace vx
