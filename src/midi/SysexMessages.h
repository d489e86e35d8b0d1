#pragma once
// Every message exchanged with the synthesizer, as pure builders and parsers.
//
// Outgoing exclusive messages of the synthesizer's own protocol start with
// the six-byte header F0 42 3g 00 01 18 (g = MIDI channel 0-15) and carry
// their function byte at byte 6. Numbers above 127 (program numbers, ids)
// travel as two 7-bit bytes, low byte first. Parameter values travel as a
// 21-bit two's-complement number in three 7-bit groups, low group first.
//
// Nothing here keeps state or touches a port: the senders of the engine
// hand what these functions build to the MIDI service.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vx {

using Bytes = std::vector<std::uint8_t>;

namespace sysex {

// Function bytes (byte 6 of a message with the synthesizer's header).
inline constexpr std::uint8_t kFuncGlobalRequest = 0x0E;
inline constexpr std::uint8_t kFuncCurrentRequest = 0x10;
inline constexpr std::uint8_t kFuncWriteRequest = 0x11;
inline constexpr std::uint8_t kFuncProgramRequest = 0x1C;
inline constexpr std::uint8_t kFuncAck = 0x23;
inline constexpr std::uint8_t kFuncCurrentDump = 0x40;
inline constexpr std::uint8_t kFuncParamChange = 0x41;
inline constexpr std::uint8_t kFuncProgramDump = 0x4C;
inline constexpr std::uint8_t kFuncGlobalDump = 0x51;

// Exact lengths of the dumps the synthesizer sends.
inline constexpr std::size_t kCurrentDumpSize = 374;
inline constexpr std::size_t kProgramDumpSize = 376;
inline constexpr std::size_t kGlobalDumpSize = 264;
inline constexpr std::size_t kParamChangeSize = 15;
// Length of the request of the current program.
inline constexpr std::size_t kCurrentRequestSize = 8;

// Request types of Send_REQUEST (the function byte of the request).
inline constexpr std::int64_t kReqGlobal = 14;
inline constexpr std::int64_t kReqCurrent = 16;
inline constexpr std::int64_t kReqWrite = 17;
inline constexpr std::int64_t kReqProgram = 28;

// Largest piece of an exclusive message handed to the port at once.
inline constexpr std::size_t kPieceSize = 256;

// The channel as it goes into a status or header byte: only the low four bits.
constexpr std::uint8_t channelNibble(std::int64_t channel)
{
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(channel) & 0x0F);
}

// The 21-bit value field: w = value (value >= 0) or value + 0x200000; then
// w mod 128, (w div 128) mod 128, (w div 16384) mod 128.
std::array<std::uint8_t, 3> valueField(std::int64_t value);

// The value a received field carries (0 .. 0x1FFFFF) as a signed number:
// negative only when bit 20 is set, so positive values up to 0xFFFFF (the
// vocoder bands reach 32767) arrive intact.
std::int64_t signedValue(std::int64_t field);

// Universal device inquiry, device 7F (all call): F0 7E 7F 06 01 F7.
Bytes identityRequest();
// True for a universal device inquiry to any device: F0 7E dd 06 01 F7.
bool isIdentityRequest(std::span<const std::uint8_t> message);
// True for a request of the current program on any channel: F0 42 3g 00 01 18 10 F7.
bool isCurrentRequest(std::span<const std::uint8_t> message);

// A request of the given type (14, 16, 17 or 28) for program n (0-299 for 17 and
// 28; ignored otherwise); nothing for any other type.
std::optional<Bytes> request(std::int64_t type, std::int64_t n, std::int64_t channel);

// Parameter change F0 42 3g 00 01 18 41 il ih sl sh vl vm vh F7 (15 bytes).
Bytes paramChange(std::int64_t id, std::int64_t subId, std::int64_t value, std::int64_t channel);

// One arpeggiator step (0-7) switched on (state 1) or off (0): a parameter change
// whose sub-id is the STEPS parameter's sub-id plus the step and whose value is
// the state.
Bytes arpStep(std::int64_t id, std::int64_t subId, std::int64_t step, std::int64_t state,
              std::int64_t channel);

// The section id and sub-id that name global parameter `index` (0-175, the byte
// index in the global data) in a parameter change: section 9, one past the
// program sections 0-8, and the byte index as sub-id. The instrument's own table
// of global addresses is not known; this pair keeps every global distinct from
// every program parameter, so a change can never be taken for one.
inline constexpr std::int64_t kGlobalSection = 9;
struct ParamAddress {
    std::int64_t id;
    std::int64_t subId;
};
ParamAddress globalParamAddress(std::int64_t index);

// A three- or two-byte channel message.
struct ChannelMessage {
    std::array<std::uint8_t, 3> bytes{};
    std::uint8_t size = 0;
    std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
    bool operator==(const ChannelMessage&) const = default;
};

// Program n (0-299) selected: control change 0 = 0, control change 32 = n div 100,
// program change (n mod 100) + 1.
std::array<ChannelMessage, 3> programSelect(std::int64_t n, std::int64_t channel);

// The MIDI channel setting for chooser item n (0 "All Channels", 1-16): on the
// old channel B0 63 03, B0 62 02, B0 06 00, B0 26 n, then B0+k 06 00 and
// B0+k 26 n for k = 0..15 (channel n, when 0-15, twice). Data bytes are kept
// below 0x80.
std::vector<ChannelMessage> channelSetting(std::int64_t oldChannel, std::int64_t n);

// The pieces (at most `pieceSize` bytes, from the first byte on) in which a
// message leaves through the port.
std::vector<std::span<const std::uint8_t>> pieces(std::span<const std::uint8_t> message,
                                                  std::size_t pieceSize);

// The six header bytes F0 42 3g 00 01 18.
std::array<std::uint8_t, 6> header(std::int64_t channel);

// --- Parsing received messages --------------------------------------------------

// True for a universal identity reply: byte 1 = 7E and byte 3 = 06.
bool isIdentityReply(std::span<const std::uint8_t> message);

// True when a message carries the synthesizer's own header: bytes 1, 3, 4, 5 =
// 42 00 01 18 (byte 2, the channel, is not checked) and it is long enough to hold
// its function byte at 6.
bool hasSynthHeader(std::span<const std::uint8_t> message);

// The function byte of a message with the synthesizer's header.
std::optional<std::uint8_t> functionByte(std::span<const std::uint8_t> message);

// Outcome of checking an identity reply.
struct IdentityReply {
    bool isVortalux = false;             // byte 5 = 42 and byte 6 = 18
    std::optional<std::int64_t> channel; // byte 2 when it is 0-15
};
// Nothing when the message is too short for the bytes the check reads.
std::optional<IdentityReply> parseIdentityReply(std::span<const std::uint8_t> message);

// A received parameter change (function 0x41); nothing when shorter than 15 bytes
// or when an id or value byte is not a 7-bit data byte.
struct ParamChangeRecord {
    std::int64_t id = 0;    // byte 7 + 128 * byte 8
    std::int64_t subId = 0; // byte 9 + 128 * byte 10
    std::int64_t value = 0; // byte 11 + 128 * byte 12 + 16384 * byte 13, 0 .. 0x1FFFFF
    bool operator==(const ParamChangeRecord&) const = default;
};
std::optional<ParamChangeRecord> parseParamChange(std::span<const std::uint8_t> message);

// The program number of a 376-byte program dump (byte 7 + 128 * byte 8).
std::optional<std::int64_t> programDumpNumber(std::span<const std::uint8_t> message);

// --- Program dumps ----------------------------------------------------------------
// The two forms in which a program travels, its record packed seven bits a byte:
//   edit buffer (function 40, 374 bytes): F0 42 3g 00 01 18 40 <366 packed> F7
//   numbered    (function 4C, 376 bytes): F0 42 3g 00 01 18 4C nl nh <366 packed> F7
// (program number = nl + 128 nh, 0-299).

inline constexpr std::size_t kPackedProgramBytes = kCurrentDumpSize - 8;   // 366
inline constexpr std::size_t kEditPayloadStart = 7;
inline constexpr std::size_t kNumberedPayloadStart = 9;

// The edit-buffer dump carrying `packed`; nothing unless it is 366 bytes.
Bytes editProgramDump(std::span<const std::uint8_t> packed, std::int64_t channel);
// The dump of program n (0-299) carrying `packed`; nothing unless n is 0-299
// and the payload is 366 bytes.
Bytes numberedProgramDump(std::span<const std::uint8_t> packed, std::int64_t n, std::int64_t channel);
// The packed payload of a dump of either form, told apart by its length
// alone (374: from byte 7, 376: from byte 9); nothing for another length.
std::optional<std::span<const std::uint8_t>> programDumpPayload(std::span<const std::uint8_t> message);
// A whole, undamaged dump of one form (numbered or not): its exact length,
// F0 42 3x 00 01 18 (status nibble 3), its function byte, 7-bit data bytes and
// F7 last. What a file must hold to be read as a program.
bool isWholeProgramDump(std::span<const std::uint8_t> message, bool numbered);
// Whether a message announces itself as a numbered program dump: F0, the
// synthesizer's header with status nibble 3 and function 4C (length unchecked).
bool announcesProgramDump(std::span<const std::uint8_t> message);

} // namespace sysex

// The header on the program channel (masked to 0-15).
std::array<std::uint8_t, 6> SHEAD(std::int64_t channel);

} // namespace vx
