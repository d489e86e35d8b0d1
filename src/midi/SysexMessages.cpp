#include "midi/SysexMessages.h"

#include <algorithm>

namespace vx {

namespace sysex {

namespace {

// A 14-bit number as two 7-bit bytes, low byte first; anything wider keeps its
// low 14 bits so no byte of an exclusive message reaches 0x80.
void appendNumber14(Bytes& out, std::int64_t n)
{
    const auto u = static_cast<std::uint64_t>(n) & 0x3FFF;
    out.push_back(static_cast<std::uint8_t>(u & 0x7F));
    out.push_back(static_cast<std::uint8_t>(u >> 7));
}

Bytes headed(std::int64_t channel, std::uint8_t function)
{
    const auto h = header(channel);
    Bytes out(h.begin(), h.end());
    out.push_back(function);
    return out;
}

ChannelMessage cc(std::int64_t channel, std::int64_t controller, std::int64_t value)
{
    ChannelMessage m;
    m.bytes = {static_cast<std::uint8_t>(0xB0 | channelNibble(channel)),
               static_cast<std::uint8_t>(controller & 0x7F), static_cast<std::uint8_t>(value & 0x7F)};
    m.size = 3;
    return m;
}

} // namespace

std::array<std::uint8_t, 6> header(std::int64_t channel)
{
    return {0xF0, 0x42, static_cast<std::uint8_t>(0x30 | channelNibble(channel)), 0x00, 0x01, 0x18};
}

std::array<std::uint8_t, 3> valueField(std::int64_t value)
{
    // Two's complement in 21 bits: the same as adding 0x200000 to a negative value.
    const auto w = static_cast<std::uint64_t>(value) & 0x1FFFFF;
    return {static_cast<std::uint8_t>(w & 0x7F), static_cast<std::uint8_t>((w >> 7) & 0x7F),
            static_cast<std::uint8_t>((w >> 14) & 0x7F)};
}

std::int64_t signedValue(std::int64_t field)
{
    const std::int64_t w = field & 0x1FFFFF;
    return w >= 0x100000 ? w - 0x200000 : w;
}

Bytes identityRequest()
{
    return {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
}

bool isIdentityRequest(std::span<const std::uint8_t> message)
{
    return message.size() == 6 && message[0] == 0xF0 && message[1] == 0x7E && message[3] == 0x06
           && message[4] == 0x01 && message[5] == 0xF7;
}

bool isCurrentRequest(std::span<const std::uint8_t> message)
{
    return message.size() == kCurrentRequestSize && functionByte(message) == kFuncCurrentRequest && message[7] == 0xF7;
}

std::optional<Bytes> request(std::int64_t type, std::int64_t n, std::int64_t channel)
{
    switch (type) {
    case kReqCurrent:
    case kReqGlobal: {
        Bytes out = headed(channel, static_cast<std::uint8_t>(type));
        out.push_back(0xF7);
        return out;
    }
    case kReqProgram:
    case kReqWrite: {
        if (n < 0 || n > 299)
            return std::nullopt;
        Bytes out = headed(channel, static_cast<std::uint8_t>(type));
        appendNumber14(out, n);
        out.push_back(0xF7);
        return out;
    }
    default:
        return std::nullopt;
    }
}

Bytes paramChange(std::int64_t id, std::int64_t subId, std::int64_t value, std::int64_t channel)
{
    Bytes out = headed(channel, kFuncParamChange);
    out.reserve(kParamChangeSize);
    appendNumber14(out, id);
    appendNumber14(out, subId);
    const auto v = valueField(value);
    out.insert(out.end(), v.begin(), v.end());
    out.push_back(0xF7);
    return out;
}

Bytes arpStep(std::int64_t id, std::int64_t subId, std::int64_t step, std::int64_t state,
              std::int64_t channel)
{
    // The step is added to the low sub-id byte only, as the instrument expects.
    Bytes out = headed(channel, kFuncParamChange);
    appendNumber14(out, id);
    const auto s = static_cast<std::uint64_t>(subId) & 0x3FFF;
    out.push_back(static_cast<std::uint8_t>(((s & 0x7F) + static_cast<std::uint64_t>(step)) & 0x7F));
    out.push_back(static_cast<std::uint8_t>(s >> 7));
    out.push_back(static_cast<std::uint8_t>(state & 0x7F));
    out.push_back(0x00);
    out.push_back(0x00);
    out.push_back(0xF7);
    return out;
}

ParamAddress globalParamAddress(std::int64_t index)
{
    return {kGlobalSection, index};
}

std::array<ChannelMessage, 3> programSelect(std::int64_t n, std::int64_t channel)
{
    ChannelMessage pc;
    pc.bytes = {static_cast<std::uint8_t>(0xC0 | channelNibble(channel)),
                static_cast<std::uint8_t>(((n % 100) + 1) & 0x7F), 0};
    pc.size = 2;
    return {cc(channel, 0, 0), cc(channel, 32, n / 100), pc};
}

std::vector<ChannelMessage> channelSetting(std::int64_t oldChannel, std::int64_t n)
{
    std::vector<ChannelMessage> out;
    out.reserve(38);
    out.push_back(cc(oldChannel, 0x63, 3));
    out.push_back(cc(oldChannel, 0x62, 2));
    out.push_back(cc(oldChannel, 0x06, 0));
    out.push_back(cc(oldChannel, 0x26, n));
    for (std::int64_t k = 0; k <= 15; ++k) {
        const int times = (k == n) ? 2 : 1;
        for (int t = 0; t < times; ++t) {
            out.push_back(cc(k, 0x06, 0));
            out.push_back(cc(k, 0x26, n));
        }
    }
    return out;
}

std::vector<std::span<const std::uint8_t>> pieces(std::span<const std::uint8_t> message,
                                                  std::size_t pieceSize)
{
    std::vector<std::span<const std::uint8_t>> out;
    if (pieceSize == 0)
        return out;
    for (std::size_t pos = 0; pos < message.size(); pos += pieceSize)
        out.push_back(message.subspan(pos, std::min(pieceSize, message.size() - pos)));
    return out;
}

bool isIdentityReply(std::span<const std::uint8_t> message)
{
    return message.size() > 3 && message[3] == 0x06 && message[1] == 0x7E;
}

bool hasSynthHeader(std::span<const std::uint8_t> message)
{
    return message.size() > 6 && message[1] == 0x42 && message[3] == 0x00 && message[4] == 0x01
        && message[5] == 0x18;
}

std::optional<std::uint8_t> functionByte(std::span<const std::uint8_t> message)
{
    if (!hasSynthHeader(message))
        return std::nullopt;
    return message[6];
}

std::optional<IdentityReply> parseIdentityReply(std::span<const std::uint8_t> message)
{
    if (message.size() < 6)
        return std::nullopt;
    IdentityReply r;
    if (message[5] == 0x42) {
        if (message.size() < 7)
            return std::nullopt;
        r.isVortalux = message[6] == 0x18;
    }
    if (r.isVortalux && message[2] <= 15)
        r.channel = message[2];
    return r;
}

std::optional<ParamChangeRecord> parseParamChange(std::span<const std::uint8_t> message)
{
    // The instrument sends exactly 15 bytes; a shorter block, or one whose id or
    // value bytes are not data bytes, is not a parameter change.
    if (message.size() < kParamChangeSize)
        return std::nullopt;
    for (std::size_t i = 7; i <= 13; ++i)
        if (message[i] >= 0x80)
            return std::nullopt;
    auto b = [&](std::size_t i) { return static_cast<std::int64_t>(message[i]); };
    ParamChangeRecord r;
    r.id = b(7) + 128 * b(8);
    r.subId = b(9) + 128 * b(10);
    r.value = b(11) + 128 * b(12) + 16384 * b(13);
    return r;
}

std::optional<std::int64_t> programDumpNumber(std::span<const std::uint8_t> message)
{
    if (message.size() != kProgramDumpSize)
        return std::nullopt;
    return static_cast<std::int64_t>(message[7] & 0x7F) + 128 * static_cast<std::int64_t>(message[8] & 0x7F);
}

namespace {

// F0 42 3x 00 01 18 and a function byte: files and dumps sent are stricter
// than the receive filter, the status nibble must be 3. The shared header
// check comes first: it refuses a message too short to hold bytes 0-6.
bool hasStrictHeader(std::span<const std::uint8_t> m)
{
    return hasSynthHeader(m) && m[0] == 0xF0 && (m[2] & 0xF0) == 0x30;
}

Bytes programDump(std::span<const std::uint8_t> packed, std::uint8_t function,
                  std::optional<std::int64_t> number, std::int64_t channel)
{
    if (packed.size() != kPackedProgramBytes)
        return {};
    Bytes out = headed(channel, function);
    out.reserve(number ? kProgramDumpSize : kCurrentDumpSize);
    if (number)
        appendNumber14(out, *number);
    out.insert(out.end(), packed.begin(), packed.end());
    out.push_back(0xF7);
    return out;
}

} // namespace

Bytes editProgramDump(std::span<const std::uint8_t> packed, std::int64_t channel)
{
    return programDump(packed, kFuncCurrentDump, std::nullopt, channel);
}

Bytes numberedProgramDump(std::span<const std::uint8_t> packed, std::int64_t n, std::int64_t channel)
{
    if (n < 0 || n > 299)
        return {};
    return programDump(packed, kFuncProgramDump, n, channel);
}

std::optional<std::span<const std::uint8_t>> programDumpPayload(std::span<const std::uint8_t> message)
{
    if (message.size() == kCurrentDumpSize)
        return message.subspan(kEditPayloadStart, kPackedProgramBytes);
    if (message.size() == kProgramDumpSize)
        return message.subspan(kNumberedPayloadStart, kPackedProgramBytes);
    return std::nullopt;
}

bool isWholeProgramDump(std::span<const std::uint8_t> message, bool numbered)
{
    const std::size_t size = numbered ? kProgramDumpSize : kCurrentDumpSize;
    const std::uint8_t function = numbered ? kFuncProgramDump : kFuncCurrentDump;
    if (message.size() != size || !hasStrictHeader(message) || message[6] != function
        || message.back() != 0xF7)
        return false;
    return std::all_of(message.begin() + 1, message.end() - 1, [](std::uint8_t b) { return b < 0x80; });
}

bool announcesProgramDump(std::span<const std::uint8_t> message)
{
    return hasStrictHeader(message) && message[6] == kFuncProgramDump;
}

} // namespace sysex

std::array<std::uint8_t, 6> SHEAD(std::int64_t channel)
{
    return sysex::header(channel);
}

} // namespace vx
