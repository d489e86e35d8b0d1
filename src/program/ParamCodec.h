#pragma once
// The parameter codec: the 316-byte program record to and from the 234
// parameter values, by the byte positions and signs of the parameter table.
//
// Rows (b = the byte at the parameter's Offset, v = the value):
//   0-15, 176-186, 217-220    b / v as it is
//   201-216 (vocoder bands)   low at Offset, high at Offset + 1: low + 256 * high
//   221 (tempo)               bytes 296 (low) and 297 (high), high 0 or 1
//   CTRL 1 / CTRL 2 of the six oscillators
//                             signed (b - 256 above 63) only when the type
//                             stored in the same record gives the control the
//                             maximum 63; a negative v is always stored + 256
//   222-233                   signed (b - 256 above 127) when Min < 0
//   every other parameter     signed (b - 256 above 63) when Min < 0
// Values are never limited to their ranges: a value outside its range stores
// the low eight bits of its row's result.

#include <cstdint>
#include <span>
#include <vector>

namespace vx::ParamCodec {

inline constexpr std::size_t kValueCount = 234;

// The 234 values of a record; empty when the record is shorter than 316 bytes.
std::vector<std::int64_t> decodeRecord(std::span<const std::uint8_t> record);

// Parameter `index`'s value in a record: 0 for an index outside 0-233 or a
// record shorter than 316 bytes.
std::int64_t decodeValue(std::span<const std::uint8_t> record, std::int64_t index);

// A new 316-byte record from values 0-233 (later ones ignored); bytes of no
// parameter are 0. Empty when fewer than 234 values are given.
std::vector<std::uint8_t> encodeValues(std::span<const std::int64_t> values);

// Writes parameter `index`'s byte(s) for `value` into a record of at least
// 316 bytes, leaving every other byte as it is. False (nothing written) for
// an index outside 0-233 or a shorter record.
bool storeValue(std::span<std::uint8_t> record, std::int64_t index, std::int64_t value);

} // namespace vx::ParamCodec
