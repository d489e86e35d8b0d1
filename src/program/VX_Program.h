#pragma once
// One synthesizer program: its 316-byte record, byte for byte as it travels
// (unpacked) in the synthesizer's program dumps, with the record-level
// operations, the program dump messages and the parameter codec.
//
// Record layout (offsets from 0; signed one-byte values in two's complement,
// two-byte values low byte first):
//   0-11     name, one character a byte      12       category 0-8
//   13       voice mode                      14       timbre B channel
//   15       split key                       16-123   timbre A (108 bytes)
//   124-231  timbre B (timbre A + 108)       232-242  effects
//   244-257  vocoder                         260-291  vocoder bands 1-16 (2 bytes)
//   292-295  vocoder levels                  296-297  arpeggiator tempo (2 bytes)
//   298-308  arpeggiator                     312      key response
// Bytes of no parameter travel with the record and are never interpreted.
//
// A program is a plain value: copying a VX_Program copies its record, so no
// two holders ever share bytes. Operations that cannot work on the record
// they find (none, or too short for the bytes they touch) change nothing and
// report it: false, an empty block, an empty text or an empty array. An
// empty (0-byte) record answers like no record at all: "XXXXXX", category
// 0, arpeggiator off, no effect labels.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "midi/SysexMessages.h"
#include "program/ProgramServices.h"

namespace vx {

using Block = std::vector<std::uint8_t>;

inline constexpr std::size_t kRecordSize = 316;
inline constexpr std::size_t kProgramNameLength = 12; // record bytes 0-11
inline constexpr std::size_t kEditDumpSize = sysex::kCurrentDumpSize;     // F0 .. F7, function 0x40
inline constexpr std::size_t kNumberedDumpSize = sysex::kProgramDumpSize; // F0 .. F7, function 0x4C
inline constexpr std::int64_t kBankProgramCount = 300;
inline constexpr std::int64_t kLastProgram = kBankProgramCount - 1;
inline constexpr std::int64_t kInitialProgramRecord = 299;
inline constexpr std::size_t kTimbreSize = 108;       // bytes of one timbre in the record
inline constexpr std::size_t kTimbreBlockSize = 200;  // a timbre block: the timbre, then zeros

// Gives the whole content of the first model's factory data file
// ("thevorta.dat"); asked only when a factory record is loaded.
using FactorySource = std::function<const Block&()>;

class VX_Program {
public:
    // The record; absent until a block is stored, 316 bytes when complete.
    std::optional<Block> Data;
    bool Dirty = false;              // kept with the program; never read here
    std::vector<std::int64_t> Par;   // decoded values 0-233 once VX_Set_Params ran
    std::int64_t Tag = 0;            // kept with the program; never read here

    // Exchanges every field with the other program's, in place.
    void swap(VX_Program& other) noexcept
    {
        Data.swap(other.Data);
        std::swap(Dirty, other.Dirty);
        Par.swap(other.Par);
        std::swap(Tag, other.Tag);
    }

    // Equal when record and kept fields are; Par is only a cache of the record.
    bool operator==(const VX_Program& other) const
    {
        return Data == other.Data && Dirty == other.Dirty && Tag == other.Tag;
    }

    // Name and category -------------------------------------------------

    // Bytes 0-11 exactly as they stand (fewer when the record is shorter);
    // "XXXXXX" for a program without a record.
    std::string Name() const;
    // Name() without leading and trailing white space: how a name goes into a text.
    std::string trimName() const;
    // trimName() as UTF-8, each name byte one Latin-1 character: how a name
    // goes into a message, whatever bytes a file brought.
    std::string shownName() const;
    // Writes bytes 0-11: the text's bytes padded with blanks and cut to 12
    // bytes, stored as they are. Refused (false) without a 12-byte record.
    bool SetName(std::string_view text);
    // The same for text typed by a user: only printable ASCII (0x20-0x7E) is
    // kept, every other byte (control characters, bytes of non-ASCII
    // characters) is dropped before the name is written.
    bool SetNameText(std::string_view text);
    static std::string printableName(std::string_view text);

    // Byte 12; a stored value above 8 is answered as 8 and written back as 8.
    // 0 for a program without a record or with one too short.
    std::int64_t Cat();
    // The same answer without writing anything back: what lists show.
    std::int64_t category() const;
    // Writes byte 12: 8 when n is above 8, else the low 8 bits of n.
    bool SetCat(std::int64_t n);
    // The label of category() in the category list of the given model.
    std::string Category(bool arc) const;

    // The record and its bytes ------------------------------------------

    // True exactly when the record is 316 bytes. A program without a record
    // is first given an empty one.
    bool OK();
    // The same test without giving a program a record: a whole 316-byte record.
    bool hasWholeRecord() const { return Data.has_value() && Data->size() == kRecordSize; }
    // A copy of the record (empty when there is none).
    Block GetData() const;
    // Replaces the record by a copy of the block, whatever its length.
    void SetData(std::span<const std::uint8_t> block);
    // Replaces the record by a copy of the other program's. A source without
    // a record, or with an empty one, is refused and this program keeps its own.
    bool CopyFrom(const VX_Program& other);

    // Loads record 299 (the initial program) of the factory data.
    bool INITIALIZE(const FactorySource& thevorta);
    // Loads factory record n (0-299). Refused when n is outside 0-299 or the
    // factory data does not hold a whole record n: the program is unchanged.
    bool RESTORE_FACTORY(std::int64_t n, const FactorySource& thevorta);

    // List row texts ----------------------------------------------------

    bool Arp_ON() const;            // byte 298 above 0
    std::string Arp_Tempo() const;  // "120 BPM"; empty without bytes 296-297
    std::string FX_PRE() const;     // "DIST" ... "TONE", else empty
    std::string FX_MOD() const;     // "FLAN" ... "ROTR", else empty
    std::string FX_REV() const;     // "HALL" ... "BPMD", else empty

    // Program dumps -----------------------------------------------------
    // The channel is the MIDI channel; only its low four bits are used.
    // A record shorter than 316 bytes cannot be packed: the builders then
    // answer an empty block and the senders send and store nothing.

    // F0 42 3g 00 01 18 40 <366 packed bytes> F7 (374 bytes).
    Block Format_Program_EDIT(std::int64_t channel) const;
    // F0 42 3g 00 01 18 4C <n mod 128> <n div 128> <366 packed bytes> F7
    // (376 bytes) for program number n 0-299; other numbers are refused.
    Block Format_Program_ROM(std::int64_t n, std::int64_t channel) const;
    // Format_Program_ROM(n) when numbered, else Format_Program_EDIT().
    Block getSysexDat(bool numbered, std::int64_t n, std::int64_t channel) const;
    // Takes a received dump: 374 bytes (packed data from byte 7) or 376 bytes
    // (packed data from byte 9). Any other length changes nothing (false).
    // Header, function byte and program number are not examined.
    bool setSysexDat(std::span<const std::uint8_t> message);

    // The two senders of programs. What leaves is this program held to the
    // route's model (ModelHold.h), and what they write into the edit program
    // or the bank mirror is that same held program, so the editor and the
    // lists show what the synthesizer holds; this program keeps its values.

    // Sends this program to the synthesizer's edit buffer, keeping the dump
    // in the route's buffer; with show its record first goes into `edit`
    // (the edit program), which is shown.
    bool Send_To_Edit(bool show, const DumpRoute& route, VX_Program& edit,
                      ProgramDisplay& display) const;
    // Sends this program to program n (0-299) and puts its record into the
    // bank mirror at n; with refresh the bank lists are refreshed (and select
    // the current program) before the dump goes out. Refused when n is outside
    // 0-299 or the bank has no slot n.
    bool Send_To_Rom(std::int64_t n, bool refresh, const DumpRoute& route, std::span<VX_Program> bank,
                     ProgramDisplay& display) const;

    // Parameter codec ---------------------------------------------------

    // The 234 parameter values of the record; empty when the record is
    // missing or shorter than 316 bytes.
    std::vector<std::int64_t> VX_Decode() const;
    // A new 316-byte record made from values 0-233 (more are ignored); empty
    // when fewer than 234 values are given. Reads nothing of this program.
    Block VX_Encode(std::span<const std::int64_t> values) const;
    // Par := VX_Decode(); a record that cannot be decoded leaves Par as it was.
    bool VX_Set_Params();
    // Data := VX_Encode(values), values being what the parameter controls
    // hold (element i = control i's value).
    bool VX_Get_Params(std::span<const std::int64_t> controlValues);
    // Writes one parameter's value into its byte(s) of the record, by the
    // codec's rules, leaving every other byte alone: keeps the record in step
    // with an edit. Refused for an index outside 0-233 or a short record.
    bool storeParamValue(std::int64_t index, std::int64_t value);

    // Timbres and parameter groups ---------------------------------------
    // A timbre selector 0 is timbre A (bytes 16-123); any other value is
    // timbre B (bytes 124-231). These move raw record bytes; nothing is sent.

    // A new 200-byte timbre block: the timbre's 108 bytes, then 92 zeros.
    // Empty when the record does not hold the timbre.
    Block Pull_Timbre(std::int64_t timbre) const;
    // Writes bytes 0-107 of the block into the timbre. Refused when the block
    // holds fewer than 108 bytes or the record does not hold the timbre.
    bool Change_Timbre(std::int64_t timbre, std::span<const std::uint8_t> block);
    // The timbre clipboard becomes a new timbre block of this record's timbre;
    // a record that does not hold the timbre leaves the clipboard as it was.
    bool Copy_TimbreX(std::int64_t timbre, Block& clipboard) const;
    // Writes the timbre clipboard into the timbre; an empty (or too short)
    // clipboard changes nothing.
    bool Paste_Timbre(std::int64_t timbre, const Block& clipboard);
    // Copies the record bytes of parameter group 0-27 from the source: the run
    // from the group's first to its last parameter byte (COMMON from byte 0),
    // spare bytes and both bytes of two-byte values included, plus the key
    // response for COMMON and the LEVEL byte for an oscillator group. Refused
    // for another group number or a record (either) shorter than 316 bytes.
    bool Fun_SetGroup(std::int64_t group, const VX_Program& source);
    // Decoded values of parameters 221-232, 176-186 and 187-200; empty when
    // the record cannot be decoded.
    std::vector<std::int64_t> Pull_Arp() const;
    std::vector<std::int64_t> Pull_FX() const;
    std::vector<std::int64_t> Pull_Voc() const;
    // The parameter addressed by a parameter-change message's ids, -1 for none.
    static std::int64_t Get_Param_Index(std::int64_t mID, std::int64_t sID);
    // Sets the name from text (printable ASCII only) and pushes the twelve
    // name bytes through the controls 0-11, each sent as one change.
    bool ChangeName(std::string_view name, ParamValuePush& controls);
    // Sets the category (above 8: 8) and pushes it through control 12.
    bool ChangeCategory(std::int64_t category, ParamValuePush& controls);
    // Byte 298 (ARP OFF/ON) := 1.
    bool TurnOn_Arp();
    // The record byte of parameter 0-233 as stored (its low byte for a
    // two-byte value), unsigned; nothing for another index or a record too
    // short for the byte.
    std::optional<std::uint8_t> paramByte(std::int64_t index) const;

    // Record fields over bytes held elsewhere ------------------------------
    // The offsets above, read and written in a record that a store keeps in
    // a block of its own (the library's categories). A span too short for a
    // field answers as a program with a record that short does.

    // The name bytes 0-11 (fewer when the span is shorter).
    static std::span<std::uint8_t> nameBytes(std::span<std::uint8_t> record);
    static std::span<const std::uint8_t> nameBytes(std::span<const std::uint8_t> record);
    // Writes the text's bytes padded with blanks and cut to 12 into bytes
    // 0-11, stored as they are; refused for a span shorter than 12 bytes.
    static bool writeName(std::span<std::uint8_t> record, std::string_view text);
    // Byte 12 as it stands (no limit to 8); 0 when the span is too short.
    static std::int64_t categoryByte(std::span<const std::uint8_t> record);
    // Byte 12 := value as it is; refused for a span too short.
    static bool writeCategoryByte(std::span<std::uint8_t> record, std::uint8_t value);
    // Byte 298 above 0.
    static bool arpOn(std::span<const std::uint8_t> record);
    // The arpeggiator tempo of bytes 296 (low) and 297 (high); nothing
    // without both.
    static std::optional<std::int64_t> arpTempo(std::span<const std::uint8_t> record);

private:
    bool hasRecord() const { return Data.has_value() && !Data->empty(); }
    // The record's bytes; none without a record.
    std::span<const std::uint8_t> bytes() const { return Data ? std::span<const std::uint8_t>(*Data) : std::span<const std::uint8_t>(); }
    bool holds(std::size_t byte) const { return Data.has_value() && byte < Data->size(); }
};

// A text without its leading and trailing white space (blanks, tabs, line ends).
std::string trimName(std::string_view name);

// Bytes as UTF-8 text, each byte one Latin-1 character (bytes 0x80-0xFF
// become two UTF-8 bytes; ASCII stays as it is). Names and texts of the
// program's own bytes are shown this way everywhere.
std::string latin1ToUtf8(std::string_view bytes);
// The other way: UTF-8 text as Latin-1 bytes. A character past U+00FF, and a
// byte that starts no whole UTF-8 character, is left out.
std::string utf8ToLatin1(std::string_view text);

} // namespace vx
