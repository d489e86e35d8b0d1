#include "midisetup/SysexLogText.h"

#include <algorithm>

namespace vx::SysexLogText {

namespace {

bool isTimingClock(std::span<const std::uint8_t> message)
{
    return !message.empty() && message.front() == 0xF8;
}

std::string sized(const char* kind, std::size_t size, const std::string& text)
{
    return std::string(kind) + " (" + std::to_string(size) + ") " + text;
}

} // namespace

std::string hex(std::int64_t n)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Magnitude in unsigned arithmetic, so the most negative value has one too.
    std::uint64_t v = n < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[v & 0x0F]);
        v >>= 4;
    } while (v != 0);
    return n < 0 ? "-" + digits : digits;
}

std::string decimal(std::int64_t n)
{
    return std::to_string(n);
}

std::string dump(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    for (const std::uint8_t b : bytes) {
        text += hex(b);
        text += ' ';
    }
    return text;
}

std::string shortened(std::string text)
{
    if (text.size() <= kShortenAbove)
        return text;
    text.erase(0, kShortenCut);
    text += "...";
    return text;
}

std::optional<std::string> receivedLine(std::span<const std::uint8_t> message)
{
    if (message.empty() || isTimingClock(message))
        return std::nullopt;
    return sized("REC", message.size(), shortened(dump(message)));
}

std::optional<std::string> receivedSysexLine(std::span<const std::uint8_t> message)
{
    if (message.empty() || message.front() != 0xF0)
        return std::nullopt;
    return sized("REC", message.size(), dump(message));
}

std::optional<std::string> sentLine(std::span<const std::uint8_t> message)
{
    if (message.empty() || isTimingClock(message))
        return std::nullopt;
    std::string text = dump(message);
    if (message.front() >= 0xB0 && message.front() <= 0xCF) {
        text += "   ***   ";
        for (const std::uint8_t b : message.subspan(1))
            text += decimal(b) + ' ';
    }
    return sized("TRN", message.size(), shortened(std::move(text)));
}

std::string lengthDump(std::span<const std::uint8_t> bytes, std::int64_t count)
{
    const auto shown = static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(bytes.size())));
    std::string text = "(";
    text += std::to_string(bytes.size());
    text += ") ";
    return text + dump(bytes.first(shown));
}

} // namespace vx::SysexLogText
