#include "files/ProgramFiles.h"

#include <algorithm>

#include "files/TaggedData.h"
#include "midi/SysexMessages.h"
#include "program/QXR_Zip.h"

namespace vx {

namespace {

constexpr std::uint8_t kSysexStart = 0xF0;
constexpr std::uint8_t kSysexEnd = 0xF7;

// The record a whole dump carries.
std::optional<Block> unpack(std::span<const std::uint8_t> message)
{
    const auto payload = sysex::programDumpPayload(message);
    if (!payload)
        return std::nullopt;
    Block record = QXR_Zip::UnPackData_Prg(*payload);
    if (record.size() != kRecordSize)
        return std::nullopt;
    return record;
}

// The records of a bank file in either form; see readAllDataFile.
std::optional<std::vector<Block>> readBankFile(std::span<const std::uint8_t> data, std::size_t programs,
                                               std::string_view startTag, std::string_view endTag)
{
    if (const auto dumps = QXR_FileL_Module::programDumpsOf(data); dumps && dumps->size() == programs) {
        std::vector<Block> records;
        records.reserve(programs);
        for (const Block& dump : *dumps) {
            auto record = unpack(dump);
            if (!record)
                return std::nullopt;
            records.push_back(std::move(*record));
        }
        return records;
    }
    const Block section = QXR_FileL_Module::GET_DATA_FROM_FILE(startTag, endTag, data);
    if (section.size() != programs * kRecordSize)
        return std::nullopt;
    return QXR_FileL_Module::splitRecords(section);
}

// The end tag of a tagged section counts from this byte on (as the tagged
// readers look for it).
constexpr std::size_t kEndTagSearchFrom = 14;

bool textAt(std::span<const std::uint8_t> data, std::string_view text, std::size_t at)
{
    return at <= data.size() && text.size() <= data.size() - at
        && std::equal(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The offset of the first `text` at or after `from`.
std::optional<std::size_t> findText(std::span<const std::uint8_t> data, std::string_view text, std::size_t from)
{
    for (std::size_t at = from; at + text.size() <= data.size(); ++at)
        if (textAt(data, text, at))
            return at;
    return std::nullopt;
}

} // namespace

namespace QXR_FileL_Module {

bool isEditDump(std::span<const std::uint8_t> message)
{
    return sysex::isWholeProgramDump(message, false);
}

bool isProgramDump(std::span<const std::uint8_t> message)
{
    return sysex::isWholeProgramDump(message, true);
}

std::optional<Block> singleProgramRecord(std::span<const std::uint8_t> data)
{
    if (data.size() == kRecordSize)
        return Block(data.begin(), data.end());
    if (isEditDump(data) || isProgramDump(data))
        return unpack(data);
    return std::nullopt;
}

Block Collect_Programs_Syx(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last,
                           std::int64_t channel)
{
    if (first < 0 || first > last || last >= static_cast<std::int64_t>(bank.size())
        || last >= kBankProgramCount)
        return {};
    Block out;
    out.reserve(static_cast<std::size_t>(last - first + 1) * kNumberedDumpSize);
    for (std::int64_t n = first; n <= last; ++n) {
        VX_Program program;
        program.SetData(fileRecord(bank[static_cast<std::size_t>(n)]));
        const Block dump = program.Format_Program_ROM(n, channel);
        out.insert(out.end(), dump.begin(), dump.end());
    }
    return out;
}

Block SaveAllBanksasSysexFile(std::span<const VX_Program> bank, std::int64_t channel)
{
    return Collect_Programs_Syx(bank, 0, kBankProgramCount - 1, channel);
}

std::optional<std::vector<Block>> programDumpsOf(std::span<const std::uint8_t> data)
{
    std::vector<Block> dumps;
    std::size_t i = 0;
    while (i < data.size()) {
        if (data[i] != kSysexStart) {
            ++i;   // outside any message (a line end, padding): not ours to read
            continue;
        }
        std::size_t j = i + 1;
        while (j < data.size() && data[j] < 0x80)
            ++j;
        if (j == data.size() || data[j] != kSysexEnd)
            return std::nullopt;
        const auto message = data.subspan(i, j - i + 1);
        i = j + 1;
        if (!sysex::announcesProgramDump(message))
            continue; // not ours, or not a program dump: skipped
        if (!isProgramDump(message))
            return std::nullopt;
        dumps.emplace_back(message.begin(), message.end());
    }
    return dumps;
}

std::optional<std::vector<Block>> readAllDataFile(std::span<const std::uint8_t> data)
{
    return readBankFile(data, kAllDataPrograms, kDataStartTag, kDataEndTag);
}

std::optional<std::vector<Block>> readUserBankFile(std::span<const std::uint8_t> data)
{
    return readBankFile(data, kUserBankPrograms, kBankStartTag, kBankEndTag);
}

std::optional<Block> dataSection(std::span<const std::uint8_t> data)
{
    Block section = GET_DATA_FROM_FILE(kDataStartTag, kDataEndTag, data);
    if (section.size() != kDataSectionSize)
        return std::nullopt;
    return section;
}

std::optional<std::vector<Block>> readSnapFile(std::span<const std::uint8_t> data)
{
    // Records are raw bytes and may hold the end tag's bytes by chance: the
    // section ends at the first end tag that follows whole records, and only
    // a file without one is cut at its first end tag.
    if (const auto start = findText(data, kLibrStartTag, 0)) {
        const std::size_t first = *start + kLibrStartTag.size();
        for (std::size_t at = first; at + kLibrEndTag.size() <= data.size(); at += kRecordSize) {
            if (at >= kEndTagSearchFrom && textAt(data, kLibrEndTag, at)) {
                if (at == first)
                    break;
                return splitRecords(data.subspan(first, at - first));
            }
        }
    }
    const Block section = GET_DATA_FROM_FILE(kLibrStartTag, kLibrEndTag, data);
    if (section.empty())
        return std::nullopt;
    return splitRecords(section);
}

Block snapFileImage(std::span<const VX_Program> programs)
{
    Block payload;
    payload.reserve(programs.size() * kRecordSize);
    for (const VX_Program& p : programs) {
        const Block record = fileRecord(p);
        payload.insert(payload.end(), record.begin(), record.end());
    }
    return taggedSection(kLibrStartTag, kLibrEndTag, payload);
}

std::vector<Block> SortSysexFile(std::span<const std::uint8_t> data)
{
    std::vector<Block> messages;
    std::size_t position = 0;
    while (position < data.size()) {
        const auto s = std::find(data.begin() + static_cast<std::ptrdiff_t>(position), data.end(), kSysexStart);
        if (s == data.end())
            break;
        const auto e = std::find(s + 1, data.end(), kSysexEnd);
        if (e == data.end())
            break;
        messages.emplace_back(s, e + 1);
        position = static_cast<std::size_t>(e - data.begin()) + 1;
    }
    return messages;
}

std::string checkFileName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            continue;
        switch (c) {
        case '/': case '\\': case '|': case '.': case ',': case ':': case ';':
            out.push_back(' ');
            break;
        default:
            out.push_back(c);
        }
    }
    const auto isSpace = [](char c) { return c == ' '; };
    const auto first = std::find_if_not(out.begin(), out.end(), isSpace);
    const auto last = std::find_if_not(out.rbegin(), out.rend(), isSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace QXR_FileL_Module

} // namespace vx
