#pragma once
// The byte formats of the phantom banks: the collection file, the bank files
// a phantom bank is read from and exported as, and the factory lists shown
// beside the banks. Pure functions, standard C++ only: a reader checks the
// whole input and answers everything or nothing, so the store changes only
// after a file has been accepted.
//
// Collection file ("vxphantombanks.dat" in the settings folder, and bank
// collection documents, ".vx_banks"), for N banks (0 to 1001):
//
//   offset          length     contents
//   0               31600 N    the banks in order, each 100 records of 316
//                              bytes, slot 0 first
//   31600 N         10         the marker "endofbanks"
//   31600 N + 10    variable   the bank names in bank order, each its bytes
//                              followed by CR LF
//
// There is no count and no escape: the marker ends the banks, and the banks
// may hold the marker's bytes themselves (a program named "endofbanks").
// The true marker is the last one at a bank boundary (an offset that is a
// multiple of 31600) after which only name text follows: any byte but the
// control bytes (0x00-0x1F, 0x7F) other than TAB, CR and LF, so names in
// Latin-1 read as they were written. NUL and 0x1A bytes after the last line
// end (or right after a marker with no names) are padding a transfer or an
// editor added, and are ignored. A file with no such place is refused whole.
// An empty collection is the marker alone, and reads back empty.
//
// Names: each CR ends a name and the byte after it (the LF) is skipped;
// names keep their bytes as read (Latin-1), cut at 255 bytes; a line left
// empty names bank n "BANK n"; bytes after the last CR are no name; a bank
// without a line is named "BANK n" too; lines beyond the last bank are
// ignored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx::PhantomBanks {

inline constexpr std::size_t kBankSize = 100 * kRecordSize;           // 31,600
inline constexpr std::size_t kDumpBankSize = 100 * kNumberedDumpSize; // 37,600
inline constexpr std::size_t kMaxBanks = 1001;
inline constexpr std::string_view kMarker = "endofbanks";
// The longest bank name taken from a file; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxNameBytes = 255;

// The collection file image of the banks (each exactly 31,600 bytes) and
// their names (as many as banks), each name followed by CR LF.
Block collectionImage(std::span<const Block> banks, std::span<const std::string> names);

enum class Refusal {
    None,
    NoMarker,       // no "endofbanks" where a bank could end with only name text after it
    MarkerCut,      // the file ends inside the marker
    TooManyBanks,   // more than 1001 banks
};

struct Collection {
    Refusal refusal = Refusal::NoMarker;
    // Views of the banks, 31,600 bytes each, into the file read.
    std::vector<std::span<const std::uint8_t>> banks;
    std::vector<std::string> names;   // one per bank

    bool ok() const { return refusal == Refusal::None; }
};

// Checks the whole file, in time linear in its size; the bank views point
// into `file`.
Collection parseCollection(std::span<const std::uint8_t> file);

// A sentence saying why a collection was refused ("It is not a bank collection, ...").
std::string refusalReason(Refusal refusal);
// "The bank collection "<name>" was not loaded. <reason>"
std::string refusalMessage(std::string_view fileName, Refusal refusal);

// Bank files ----------------------------------------------------------------

// A bank read from a bank file: 31,600 bytes of raw records, or 37,600 bytes
// of 100 program dumps, each a complete dump (F0 42 3x 00 01 18 4C, 7-bit
// data, F7 last) whatever program number it carries. Nothing for any other
// file.
std::optional<Block> bankFromFile(std::span<const std::uint8_t> file);

// The 100 programs as numbered program dumps for program numbers
// 100 b .. 100 b + 99 on the channel: 37,600 bytes. Empty when b is not
// 0-2 or a program is not a whole record.
Block bankDumps(std::span<const VX_Program> programs, std::int64_t b, std::int64_t channel);

// True when the first 100 programs are all whole records.
bool completeBank(std::span<const VX_Program> programs);

// Factory lists -------------------------------------------------------------

struct FactoryList {
    std::string_view name;        // as the factory panel lists it
    std::string_view file;        // resource file
    std::string_view startTag;
    std::string_view endTag;
    std::size_t offset;           // of the 31,600 bytes in the section
};

inline constexpr std::size_t kFactoryLists = 6;
const FactoryList& factoryList(std::size_t type);

// The 100 records of factory list `type` (0-5) out of its resource file's
// whole content: the 31,600 bytes from the list's offset in its tagged
// section. Records the resource does not hold whole are empty.
std::vector<Block> factoryRecords(std::size_t type, std::span<const std::uint8_t> resource);

} // namespace vx::PhantomBanks
