#pragma once
// Tagged data: a 13-byte start tag (a 12-character tag word and ">"), the
// payload (316-byte program records back to back, no count, no padding) and
// a 13-byte end tag ("<" and the tag word). The data file, the library, the
// templates and the factory banks are stored this way.
//
// Tagged image of n programs, as the bank writer lays it out:
//   0                 start tag
//   13                n records of 316 bytes
//   13 + 316n         end tag
//   26 + 316n         start tag, end tag (an empty pair nobody reads)
// 316n + 52 bytes in all: 94,852 for the 300 programs of the bank.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx::QXR_FileL_Module {

// Tag words in use (start tag = word + ">", end tag = "<" + word).
inline constexpr std::string_view kDataStartTag = "VortaluxData>";   // whole bank (300)
inline constexpr std::string_view kDataEndTag = "<VortaluxData";
inline constexpr std::string_view kBankStartTag = "VortaluxBank>";   // one bank (100)
inline constexpr std::string_view kBankEndTag = "<VortaluxBank";
inline constexpr std::string_view kLibrStartTag = "VortaluxLibr>";   // library, snapshots
inline constexpr std::string_view kLibrEndTag = "<VortaluxLibr";
inline constexpr std::size_t kTagSize = 13;

// Payload sizes the bank readers accept.
inline constexpr std::size_t kDataSectionSize = 300 * kRecordSize;     // 94,800
inline constexpr std::size_t kBankSectionSize = 100 * kRecordSize;     // 31,600
// The image of the whole bank (the data file).
inline constexpr std::size_t kDataImageSize = kDataSectionSize + 4 * kTagSize; // 94,852

// The bytes strictly between the first start tag (searched from byte 0) and
// the first end tag that begins at byte 14 or later. Empty when either tag is
// missing, or the end tag does not begin after the start tag has ended.
// Tags are plain byte strings compared exactly.
std::vector<std::uint8_t> GET_DATA_FROM_FILE(std::string_view startTag, std::string_view endTag,
                                             std::span<const std::uint8_t> data);

// A program's record as the file writers store it: always exactly 316 bytes.
// A longer record is cut and a shorter (or missing) one padded with zeros,
// so one odd program can never shift the records behind it in a file.
Block fileRecord(const VX_Program& program);

// The records of bank programs first..last (0-299) joined in ascending order.
// Empty when first > last or the range leaves the bank.
Block Collect_Programs(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last);

// The tagged image of bank programs first..last: "VortaluxData" tags when the
// range spans more than 101 programs (last - first > 100), else
// "VortaluxBank". An empty range (first > last) gives the four tags alone
// (52 bytes, "VortaluxBank"); a range that leaves the bank gives nothing.
Block File_Collect_Programs(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last);

// start tag + payload + end tag.
Block taggedSection(std::string_view startTag, std::string_view endTag,
                    std::span<const std::uint8_t> payload);

// The payload cut into whole 316-byte records; a trailing part shorter than
// a record is left out.
std::vector<Block> splitRecords(std::span<const std::uint8_t> payload);

} // namespace vx::QXR_FileL_Module
