#include "files/ProgramFiles.h"

#include <algorithm>

#include "files/TaggedData.h"
#include "library/LibraryFile.h"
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

std::string refusalNumber(std::size_t n)
{
    return std::to_string(n);
}

// A tagged section of `bytes` where `programs` whole records belong.
std::string sectionLengthRefusal(std::size_t bytes, std::size_t programs)
{
    return "It is damaged: its programs' data is " + refusalNumber(bytes) + " bytes long, not the "
           + refusalNumber(programs * kRecordSize) + " bytes of " + refusalNumber(programs) + " programs.";
}

// Why a bank file of `programs` programs was refused: its tagged section is
// looked at first (a section of the wrong length), then its dumps.
std::string bankFileRefusal(std::span<const std::uint8_t> data, std::size_t programs, std::string_view startTag,
                            std::string_view endTag, std::string_view kind)
{
    if (data.empty())
        return "It is empty.";
    const Block section = QXR_FileL_Module::GET_DATA_FROM_FILE(startTag, endTag, data);
    if (!section.empty())
        return sectionLengthRefusal(section.size(), programs);
    const auto dumps = QXR_FileL_Module::programDumpsOf(data);
    if (!dumps)
        return "It is damaged: a message in it is cut short or holds a byte that does not belong there.";
    if (dumps->empty())
        return "It holds no Vortalux programs.";
    if (dumps->size() != programs)
        return "It holds " + refusalNumber(dumps->size()) + (dumps->size() == 1 ? " program, and " : " programs, and ")
               + std::string(kind) + " holds " + refusalNumber(programs) + ".";
    return "It is damaged: one of its programs cannot be read.";
}

} // namespace

namespace QXR_FileL_Module {

std::string singleProgramRefusal(std::span<const std::uint8_t> data)
{
    if (singleProgramRecord(data))
        return {};
    if (data.empty())
        return "It is empty.";
    if (data.size() == kEditDumpSize || data.size() == kNumberedDumpSize)
        return "It is not a Vortalux program: its header, its data or its last byte is wrong.";
    return "It is " + refusalNumber(data.size())
           + " bytes long, and a program file holds one program: 316 bytes, or a dump of 374 or 376 bytes.";
}

std::string allDataRefusal(std::span<const std::uint8_t> data)
{
    if (readAllDataFile(data))
        return {};
    return bankFileRefusal(data, kAllDataPrograms, kDataStartTag, kDataEndTag, "an all-data file");
}

std::string userBankRefusal(std::span<const std::uint8_t> data)
{
    if (readUserBankFile(data))
        return {};
    return bankFileRefusal(data, kUserBankPrograms, kBankStartTag, kBankEndTag, "a user bank file");
}

std::string dataSectionRefusal(std::span<const std::uint8_t> data)
{
    if (dataSection(data))
        return {};
    if (data.empty())
        return "It is empty.";
    const Block section = GET_DATA_FROM_FILE(kDataStartTag, kDataEndTag, data);
    // "Save Vortalux Data" writes the 300 programs as dumps: only the Bank
    // Loader takes that form.
    if (section.empty() && readAllDataFile(data))
        return "It is a Vortalux data file in the sysex form: load it with File > Load Vortalux Data.";
    if (section.empty())
        return "It is not a Vortalux data file of 300 programs.";
    return sectionLengthRefusal(section.size(), kAllDataPrograms);
}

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
    const LibraryFile::Parsed parsed = LibraryFile::parseSnapshots(data);
    if (!parsed.ok())
        return std::nullopt;
    return splitRecords(parsed.records);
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
