#pragma once
// Byte-level readers and writers of the program files: single programs, raw
// sysex files, all-data and user-bank files, program-library (snapshot)
// files. Pure functions: a reader checks the whole file and answers either
// everything it found or nothing, so a caller changes its state only after a
// file has been accepted as a whole.
//
// Program dump messages (7-bit data bytes between F0 and F7):
//   edit-buffer dump, 374 bytes:  F0 42 3g 00 01 18 40 <366 packed> F7
//   program dump, 376 bytes:      F0 42 3g 00 01 18 4C nl nh <366 packed> F7
// (g = MIDI channel 0-15, program number = nl + 128 nh).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

namespace QXR_FileL_Module {

// Dump-form file sizes of the bank files as they are written.
inline constexpr std::size_t kAllDataPrograms = 300;
inline constexpr std::size_t kUserBankPrograms = 100;
inline constexpr std::size_t kAllDataDumpFileSize = kAllDataPrograms * kNumberedDumpSize;   // 112,800
inline constexpr std::size_t kUserBankDumpFileSize = kUserBankPrograms * kNumberedDumpSize; // 37,600

// True for a complete edit-buffer dump: 374 bytes, F0 42 3x 00 01 18 40, 7-bit
// data bytes, F7 last.
bool isEditDump(std::span<const std::uint8_t> message);
// True for a complete program dump: 376 bytes, F0 42 3x 00 01 18 4C, 7-bit
// data bytes (program number included), F7 last. The number is not checked
// against 0-299: the file readers place dumps by their order.
bool isProgramDump(std::span<const std::uint8_t> message);

// The 316-byte record of a single-program file: a raw record (316 bytes), an
// edit-buffer dump (374) or a program dump (376; its number is ignored).
// Dumps must pass isEditDump / isProgramDump. Any other file: nothing.
std::optional<Block> singleProgramRecord(std::span<const std::uint8_t> data);

// The program dumps of bank programs first..last (0-299), each addressed to
// its own number, joined in order: 376 bytes a program. The channel's low four
// bits go into the header. Empty when first > last or the range leaves the
// bank. Every program is written, an odd record as fileRecord() makes it.
Block Collect_Programs_Syx(std::span<const VX_Program> bank, std::int64_t first,
                           std::int64_t last, std::int64_t channel);
// The program dumps of programs 0-299: 112,800 bytes.
Block SaveAllBanksasSysexFile(std::span<const VX_Program> bank, std::int64_t channel);

// The program dumps of a sysex file, in file order. Bytes outside the
// exclusive messages (a line end or padding added by another program) are
// skipped; a message cut short or a message holding a byte of 0x80 or more
// before its F7 makes the whole file refused (nothing is answered). Messages that are not program dumps (other makers,
// other functions) are skipped. A message that announces itself as a program
// dump (header and function 0x4C) but has the wrong length refuses the file.
std::optional<std::vector<Block>> programDumpsOf(std::span<const std::uint8_t> data);

// The staged programs of an all-data file (300 records) or a user-bank file
// (100 records), each 316 bytes. Two forms are read:
//   dump form:   exactly as many program dumps as programs (foreign messages
//                between them are skipped); dump k becomes record k whatever
//                number it carries;
//   tagged form: a "VortaluxData" (all data) or "VortaluxBank" (user bank)
//                section of exactly 300 or 100 records.
// The dump form is tried first. Anything else: nothing.
std::optional<std::vector<Block>> readAllDataFile(std::span<const std::uint8_t> data);
std::optional<std::vector<Block>> readUserBankFile(std::span<const std::uint8_t> data);

// The "VortaluxData" section of a file when it is exactly 94,800 bytes.
std::optional<Block> dataSection(std::span<const std::uint8_t> data);

// Why a file was refused, one or two sentences for the user ("It is empty.");
// each empty when its reader takes the file.
std::string singleProgramRefusal(std::span<const std::uint8_t> data);
std::string allDataRefusal(std::span<const std::uint8_t> data);
std::string userBankRefusal(std::span<const std::uint8_t> data);
// For a dropped all-data file, which is taken in its tagged form only (dataSection).
std::string dataSectionRefusal(std::span<const std::uint8_t> data);

// The records of a program-library (snapshot) file, in file order, read as
// the library reads its files (library/LibraryFile.h): they end only at an
// end tag on their 316-byte grid, so a file with a byte lost or added is
// refused rather than read with every later program shifted. Nothing when
// refused; an empty list for the two tags alone.
std::optional<std::vector<Block>> readSnapFile(std::span<const std::uint8_t> data);
// "VortaluxLibr>" + the programs' records + "<VortaluxLibr" (316n + 26 bytes).
Block snapFileImage(std::span<const VX_Program> programs);

// The messages of a sysex file in order, F0 through F7 inclusive. Bytes
// outside an F0 ... F7 pair are skipped; a second F0 before the closing F7
// belongs to the message; a final F0 without F7 adds nothing.
std::vector<Block> SortSysexFile(std::span<const std::uint8_t> data);

// A name made ready to be suggested as a file name: each of / \ | . , : ;
// becomes a blank, control characters (0x00-0x1F, 0x7F) are dropped, and
// leading and trailing white space is removed. Cleaning twice changes nothing.
std::string checkFileName(std::string_view name);

} // namespace QXR_FileL_Module

} // namespace vx
