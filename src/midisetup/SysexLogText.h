#pragma once
// The lines of the sysex log window, built from the bytes of one message.
// Standard C++ only, so the forms can be checked without a window.
//
// Forms:
//   hex    upper-case digits, no leading zeros: 240 -> "F0", 7 -> "7", 0 -> "0"
//   dump   every byte's hex followed by one blank: F0 7E 7F 06 01 F7 ->
//          "F0 7E 7F 6 1 F7 " (16 characters)
//   short  a text longer than 40 characters loses its first 11 characters and
//          gains "..."; for a message with the synthesizer's header the 11
//          characters are the dump of F0 42 3g 00, so the line starts at 01 18.
// Every byte a line shows is a byte of the message it was given: a dump of
// the first n bytes of a shorter message stops at its end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vx::SysexLogText {

inline constexpr std::size_t kShortenAbove = 40;
inline constexpr std::size_t kShortenCut = 11;

std::string hex(std::int64_t n);
std::string decimal(std::int64_t n);
std::string dump(std::span<const std::uint8_t> bytes);
std::string shortened(std::string text);

// "REC (n) " and the shortened dump; nothing for an empty message or timing clock (F8).
std::optional<std::string> receivedLine(std::span<const std::uint8_t> message);
// "REC (n) " and the whole dump; nothing unless the message starts with F0.
std::optional<std::string> receivedSysexLine(std::span<const std::uint8_t> message);
// "TRN (n) " and the shortened dump, for a control or program change followed
// by "   ***   " and each data byte in decimal with a blank; nothing for an
// empty message or timing clock.
std::optional<std::string> sentLine(std::span<const std::uint8_t> message);
// "(length) " and the dump of the first count bytes (at most all of them).
std::string lengthDump(std::span<const std::uint8_t> bytes, std::int64_t count);

} // namespace vx::SysexLogText
