#pragma once
// The library file: the byte format the library is kept in, both as
// "vx_QvzLib.ini" in the settings folder and as library documents (".vxlib").
//
//   offset        length    contents
//   0             13        start tag "VortaluxLibr>"
//   13            316 N     the records of category 0 in order, then those of
//                           category 1, ... up to category 30; byte 12 of each
//                           record is its category (0-30)
//   13 + 316 N    13        end tag "<VortaluxLibr"
//   26 + 316 N    variable  category header: for n = 0 .. 30, "CATEGORY", n in
//                           two digits, the category's name for the model
//                           selected when the file was written; no separators
//
// An empty library is written as the two tags alone (26 bytes), so an
// emptied library stays empty. Snapshot lists use the same tags without the
// header, and read as libraries.
//
// A file is checked whole before anything of it is used: both tags, a
// payload of whole records, every record's category byte 0-30, and a header
// that is either absent or complete (31 keys in order, each with a name).
// Anything else is refused whole. Bytes before the start tag are not read,
// nor the line ends and NUL or 0x1A padding after the header (or after the
// end tag of a file without one): a transfer or a text editor adds them.
// Pure functions, standard C++ only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx::LibraryFile {

// The library kept in the settings folder (a binary file despite its name).
inline constexpr std::string_view kFileName = "vx_QvzLib.ini";
inline constexpr std::string_view kStartTag = "VortaluxLibr>";
inline constexpr std::string_view kEndTag = "<VortaluxLibr";
inline constexpr std::size_t kTagSize = 13;
inline constexpr std::int64_t kCategories = 31;
inline constexpr std::uint8_t kLastCategory = 30;
// Told when a file that was read holds no programs.
inline constexpr std::string_view kNothingImported = "Nothing imported.";

// "CATEGORY" + n in two digits + the category's name for the model.
std::string cat_FormatHeader(std::int64_t n, bool arc);
// The header entries of categories 0-30 joined, as written after the end tag.
std::string cat_getCategories(bool arc);

// The file image of the categories (31 blocks of whole records, category 0
// first): the tags around the records, then the header; the two tags alone
// when no category holds a record.
Block image(std::span<const Block> categories, bool arc);

// Why a file was refused.
enum class Refusal {
    None,          // a library file
    NotALibrary,   // no start tag, or no end tag after it
    CutShort,      // the records do not end on a whole record, or the header is cut
    BadCategory,   // a record's category byte is above 30
};

struct Parsed {
    Refusal refusal = Refusal::NotALibrary;
    // The records between the tags, whole (316 N bytes); a view of the input.
    std::span<const std::uint8_t> records;
    // The header text after the end tag (empty for a snapshot list).
    std::string header;
    // For BadCategory: the record (0-based) and its category byte.
    std::size_t badRecord = 0;
    std::uint8_t badCategory = 0;

    bool ok() const { return refusal == Refusal::None; }
    std::size_t recordCount() const { return records.size() / kRecordSize; }
};

// Where the whole records of a tagged file lie: after the first start tag,
// up to the first end tag on the records' 316-byte grid behind it. Record
// bytes that happen to spell the end tag elsewhere cannot end the records
// early, and a file with a byte lost or added inside has no end tag on the
// grid at all, so it is refused rather than read with its records shifted.
struct GridRecords {
    std::size_t start = std::string_view::npos; // the start tag's offset; npos: none
    std::size_t end = std::string_view::npos;   // the end tag's offset; npos: none on the grid
    std::span<const std::uint8_t> records;      // between the two tags, when both were found
    bool found() const { return end != std::string_view::npos; }
};
GridRecords findGridRecords(std::span<const std::uint8_t> file, std::string_view startTag,
                            std::string_view endTag);

// Checks the whole file; the view in the result points into `file`.
Parsed parse(std::span<const std::uint8_t> file);
// Checks a snapshot list's file as a library file, but takes any category
// byte: a snapshot is a copy of a program, whatever it held, and is written
// back as it was. Nothing after the end tag is read (a library's header, a
// line end added): only a byte lost or added among the records refuses it.
Parsed parseSnapshots(std::span<const std::uint8_t> file);

// A sentence saying why the file was refused ("It is not a library file.").
std::string refusalReason(const Parsed& parsed);

// "The library file "<name>" was not loaded. <reason> Nothing was taken from it."
std::string refusalMessage(std::string_view fileName, const Parsed& parsed);
// The same message for a refused file of any kind ("program file", "bank file"
// ...) and any reason: what every refused load tells the user.
std::string refusedFileMessage(std::string_view kind, std::string_view fileName, std::string_view reason);

// The bytes strictly between the first start tag (searched from byte 0) and
// the first end tag found from byte 4 on, when that end tag begins after the
// start tag; empty otherwise.
Block GET_DATA_FROM_BLOCK(std::string_view startTag, std::string_view endTag,
                          std::span<const std::uint8_t> text);

// The name of category n as a header text holds it: the text between the
// key of n and the key of n + 1; empty when either is missing.
std::string categoryNameIn(std::string_view header, std::int64_t n);

} // namespace vx::LibraryFile
