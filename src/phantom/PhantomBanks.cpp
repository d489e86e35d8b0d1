#include "phantom/PhantomBanks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

namespace vx::PhantomBanks {

namespace {

bool markerAt(std::span<const std::uint8_t> file, std::size_t offset)
{
    return offset + kMarker.size() <= file.size()
        && std::memcmp(file.data() + offset, kMarker.data(), kMarker.size()) == 0;
}

// Bytes a name line may hold as written: everything but the control bytes,
// save TAB and the CR LF that ends each line. Names are Latin-1 text.
bool phantomNameTextByte(std::uint8_t byte)
{
    return byte >= 0x20 ? byte != 0x7F : byte == '\t' || byte == '\r' || byte == '\n';
}

bool phantomPaddingByte(std::uint8_t byte)
{
    return byte == 0x00 || byte == 0x1A;
}

// The file without the NUL and 0x1A bytes a transfer or an editor may add
// after the last line end (or after a marker with no name lines).
std::span<const std::uint8_t> withoutPadding(std::span<const std::uint8_t> file)
{
    std::size_t end = file.size();
    while (end > 0 && phantomPaddingByte(file[end - 1]))
        --end;
    if (end == file.size() || end == 0)
        return file;
    const bool afterLineEnd = file[end - 1] == '\r' || file[end - 1] == '\n';
    const bool afterBareMarker = end >= kMarker.size() && (end - kMarker.size()) % kBankSize == 0
                                 && markerAt(file, end - kMarker.size());
    return afterLineEnd || afterBareMarker ? file.first(end) : file;
}

std::string defaultBankName(std::size_t index)
{
    return "BANK " + std::to_string(index + 1);
}

} // namespace

Block collectionImage(std::span<const Block> banks, std::span<const std::string> names)
{
    std::size_t size = banks.size() * kBankSize + kMarker.size();
    for (const std::string& name : names)
        size += name.size() + 2;
    Block image;
    image.reserve(size);
    for (const Block& bank : banks)
        image.insert(image.end(), bank.begin(), bank.end());
    image.insert(image.end(), kMarker.begin(), kMarker.end());
    for (std::size_t i = 0; i < banks.size(); ++i) {
        const std::string& name = i < names.size() ? names[i] : std::string();
        image.insert(image.end(), name.begin(), name.end());
        image.push_back('\r');
        image.push_back('\n');
    }
    return image;
}

Collection parseCollection(std::span<const std::uint8_t> whole)
{
    Collection result;
    const std::span<const std::uint8_t> file = withoutPadding(whole);
    // The banks hold any bytes, a program named "endofbanks" included, but
    // what follows the true marker is name text only. So the marker is the
    // last one at a bank boundary after which nothing but name text lies:
    // one backward pass finds where that text begins, and only the
    // boundaries from there on are tried, each once.
    std::size_t textStart = file.size();
    while (textStart > 0 && phantomNameTextByte(file[textStart - 1]))
        --textStart;
    std::optional<std::size_t> count;
    if (file.size() >= kMarker.size()) {
        for (std::size_t k = (file.size() - kMarker.size()) / kBankSize + 1; k-- > 0;) {
            if (k * kBankSize < textStart)
                break;
            if (markerAt(file, k * kBankSize)) {
                count = k;
                break;
            }
        }
    }
    if (!count) {
        // A file cut inside its marker ends with the marker's first bytes at a bank boundary.
        const std::size_t tail = file.size() % kBankSize;
        const bool cut = file.size() >= kBankSize && tail > 0 && tail < kMarker.size()
                         && std::memcmp(file.data() + file.size() - tail, kMarker.data(), tail) == 0;
        result.refusal = cut ? Refusal::MarkerCut : Refusal::NoMarker;
        return result;
    }
    if (*count > kMaxBanks) {
        result.refusal = Refusal::TooManyBanks;
        return result;
    }
    result.banks.reserve(*count);
    for (std::size_t i = 0; i < *count; ++i)
        result.banks.push_back(file.subspan(i * kBankSize, kBankSize));

    // Each CR ends a name and the byte after it is skipped. Names keep their
    // bytes as read, up to the longest a name may be; a line left empty, or
    // none at all, names the bank by its number.
    result.names.resize(*count);
    const std::span<const std::uint8_t> names = file.subspan(*count * kBankSize + kMarker.size());
    std::size_t next = 0;
    std::size_t start = 0;
    for (std::size_t k = 0; k < names.size() && next < *count; ++k) {
        if (names[k] != '\r')
            continue;
        const std::size_t length = std::min(k - start, kMaxNameBytes);
        result.names[next++].assign(reinterpret_cast<const char*>(names.data() + start), length);
        start = k + 2;   // the LF after the CR, whatever it holds
        k = start - 1;
    }
    for (std::size_t i = 0; i < *count; ++i) {
        if (result.names[i].empty())
            result.names[i] = defaultBankName(i);
    }
    result.refusal = Refusal::None;
    return result;
}

std::string refusalReason(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoMarker:
        return "It is not a bank collection, or it is damaged.";
    case Refusal::MarkerCut:
        return "It is cut short.";
    case Refusal::TooManyBanks:
        return "It holds more than " + std::to_string(kMaxBanks) + " banks.";
    }
    return {};
}

std::string refusalMessage(std::string_view fileName, Refusal refusal)
{
    if (refusal == Refusal::None)
        return {};
    return "The bank collection \"" + std::string(fileName) + "\" was not loaded. " + refusalReason(refusal);
}

std::optional<Block> bankFromFile(std::span<const std::uint8_t> file)
{
    if (file.size() == kBankSize)
        return Block(file.begin(), file.end());
    if (file.size() != kDumpBankSize)
        return std::nullopt;
    Block bank;
    bank.reserve(kBankSize);
    VX_Program program;
    for (std::size_t i = 0; i < 100; ++i) {
        const std::span<const std::uint8_t> dump = file.subspan(i * kNumberedDumpSize, kNumberedDumpSize);
        if (!QXR_FileL_Module::isProgramDump(dump) || !program.setSysexDat(dump) || !program.hasWholeRecord())
            return std::nullopt;
        bank.insert(bank.end(), program.Data->begin(), program.Data->end());
    }
    return bank;
}

bool completeBank(std::span<const VX_Program> programs)
{
    return programs.size() >= 100
        && std::all_of(programs.begin(), programs.begin() + 100,
                       [](const VX_Program& program) { return program.hasWholeRecord(); });
}

Block bankDumps(std::span<const VX_Program> programs, std::int64_t b, std::int64_t channel)
{
    if (b < 0 || b > 2 || !completeBank(programs))
        return {};
    Block out;
    out.reserve(kDumpBankSize);
    for (std::int64_t i = 0; i < 100; ++i) {
        const Block dump = programs[static_cast<std::size_t>(i)].getSysexDat(true, b * 100 + i, channel);
        if (dump.size() != kNumberedDumpSize)
            return {};
        out.insert(out.end(), dump.begin(), dump.end());
    }
    return out;
}

const FactoryList& factoryList(std::size_t type)
{
    using namespace QXR_FileL_Module;
    static constexpr std::array<FactoryList, kFactoryLists> lists{{
        {"Vortalux ROM 001-100", "thevorta.dat", kDataStartTag, kDataEndTag, 0},
        {"Vortalux ROM 101-200", "thevorta.dat", kDataStartTag, kDataEndTag, kBankSize},
        {"Vortalux ARC ROM 001-100", "thevorta_arc.dat", kDataStartTag, kDataEndTag, 0},
        {"Vortalux ARC ROM 101-200", "thevorta_arc.dat", kDataStartTag, kDataEndTag, kBankSize},
        {"Vortalux Retro_SIGILS", "Retro_SIGILS.vxubn", kBankStartTag, kBankEndTag, 0},
        {"Vortalux Dravik Private Collection Best of the 1980s",
         "Dravik_Vortalux_Private_Collection_Best_of_the_1980s.vxubn", kBankStartTag, kBankEndTag, 0},
    }};
    return lists[std::min(type, kFactoryLists - 1)];
}

std::vector<Block> factoryRecords(std::size_t type, std::span<const std::uint8_t> resource)
{
    std::vector<Block> records(100);
    if (type >= kFactoryLists)
        return records;
    const FactoryList& list = factoryList(type);
    const Block section = QXR_FileL_Module::GET_DATA_FROM_FILE(list.startTag, list.endTag, resource);
    for (std::size_t i = 0; i < 100; ++i) {
        const std::size_t start = list.offset + i * kRecordSize;
        if (start + kRecordSize <= section.size())
            records[i].assign(section.begin() + static_cast<std::ptrdiff_t>(start),
                              section.begin() + static_cast<std::ptrdiff_t>(start + kRecordSize));
    }
    return records;
}

} // namespace vx::PhantomBanks
