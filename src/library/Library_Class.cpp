#include "library/Library_Class.h"

#include <algorithm>

#include "files/FileTypes.h"
#include "lists/BankListPlans.h"
#include "library/LibraryFile.h"
#include "library/LibraryHost.h"

namespace vx {

namespace {

constexpr std::uint8_t kLowestNameByte = 20;   // name bytes below this read as blanks

const Block kNoBlock;

} // namespace

std::int64_t Library_Class::recordStart(std::int64_t c, std::int64_t i) const
{
    if (!validCategory(c) || i < 0 || i >= getCatSize(c))
        return -1;
    return i * ItemSize;
}

std::span<std::uint8_t> Library_Class::record(std::int64_t c, std::int64_t i)
{
    const std::int64_t start = recordStart(c, i);
    if (start < 0)
        return {};
    return std::span<std::uint8_t>(DATAS[static_cast<std::size_t>(c)]).subspan(static_cast<std::size_t>(start), kRecordSize);
}

std::span<const std::uint8_t> Library_Class::record(std::int64_t c, std::int64_t i) const
{
    const std::int64_t start = recordStart(c, i);
    if (start < 0)
        return {};
    return std::span<const std::uint8_t>(DATAS[static_cast<std::size_t>(c)]).subspan(static_cast<std::size_t>(start), kRecordSize);
}

const Block& Library_Class::category(std::int64_t c) const
{
    return validCategory(c) ? DATAS[static_cast<std::size_t>(c)] : kNoBlock;
}

bool Library_Class::AddItem(std::span<const std::uint8_t> record, std::int64_t c)
{
    if (!validCategory(c) || record.size() != kRecordSize)
        return false;
    Block& block = DATAS[static_cast<std::size_t>(c)];
    const std::size_t start = block.size() - block.size() % kRecordSize; // drop a torn tail
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(start), block.end());
    block.insert(block.end(), record.begin(), record.end());
    VX_Program::writeCategoryByte(std::span<std::uint8_t>(block).subspan(start), static_cast<std::uint8_t>(c));
    return true;
}

void Library_Class::DeleteItem(std::int64_t i, std::int64_t c)
{
    const std::int64_t one[] = {i};
    DeleteItemS(one, c);
}

void Library_Class::DeleteItemS(std::span<const std::int64_t> indices, std::int64_t c)
{
    if (!validCategory(c))
        return;
    const Block& old = DATAS[static_cast<std::size_t>(c)];
    const std::int64_t n = getCatSize(c);
    Block kept;
    kept.reserve(old.size());
    for (std::int64_t k = 0; k < n; ++k) {
        if (std::find(indices.begin(), indices.end(), k) != indices.end())
            continue;
        const auto from = old.begin() + k * ItemSize;
        kept.insert(kept.end(), from, from + ItemSize);
    }
    DATAS[static_cast<std::size_t>(c)] = std::move(kept);
}

Block Library_Class::getItem(std::int64_t i, std::int64_t c) const
{
    const std::span<const std::uint8_t> item = record(c, i);
    return Block(item.begin(), item.end());
}

std::string Library_Class::get_Name(std::int64_t c, std::int64_t i)
{
    const std::span<std::uint8_t> name = VX_Program::nameBytes(record(c, i));
    for (std::uint8_t& b : name)
        if (b < kLowestNameByte)
            b = ' ';
    return std::string(name.begin(), name.end());
}

bool Library_Class::set_Name(std::int64_t c, std::int64_t i, std::string_view text)
{
    return VX_Program::writeName(record(c, i), text);
}

bool Library_Class::ReplaceItem(std::int64_t c, std::int64_t i, std::span<const std::uint8_t> block)
{
    const std::int64_t start = recordStart(c, i);
    if (start < 0 || block.size() < kRecordSize)
        return false;
    std::copy_n(block.begin(), kRecordSize, DATAS[static_cast<std::size_t>(c)].begin() + start);
    return true;
}

std::int64_t Library_Class::getCatSize(std::int64_t c) const
{
    return static_cast<std::int64_t>(category(c).size() / kRecordSize);
}

void Library_Class::ClearCat(std::int64_t c)
{
    if (validCategory(c))
        DATAS[static_cast<std::size_t>(c)] = Block();
}

void Library_Class::ClearAll()
{
    for (std::int64_t c = 0; c < kCategories; ++c)
        ClearCat(c);
}

bool Library_Class::hasData() const
{
    return std::any_of(DATAS.begin(), DATAS.end(), [](const Block& b) { return b.size() >= kRecordSize; });
}

std::int64_t Library_Class::get_Cat(std::int64_t c, std::int64_t i) const
{
    return VX_Program::categoryByte(record(c, i));
}

bool Library_Class::getPar_Arp(std::int64_t c, std::int64_t i) const
{
    return VX_Program::arpOn(record(c, i));
}

std::string Library_Class::get_BPM(std::int64_t c, std::int64_t i) const
{
    const std::optional<std::int64_t> tempo = VX_Program::arpTempo(record(c, i));
    return tempo ? "BPM " + std::to_string(*tempo) : std::string();
}

// ---- clipboard -----------------------------------------------------------

void Library_Class::copy_Add_OneProgram(const VX_Program& program, bool reset)
{
    if (reset)
        COPY.clear();
    COPY.push_back(program);
}

void Library_Class::copy_Add_Programs(std::span<const VX_Program> programs, bool reset)
{
    if (reset)
        COPY.clear();
    COPY.insert(COPY.end(), programs.begin(), programs.end());
}

void Library_Class::copy_Add_ProgramsFromLib(std::span<const std::int64_t> indices, std::int64_t c, bool reset)
{
    if (reset)
        COPY.clear();
    for (const std::int64_t i : indices) {
        VX_Program entry;
        entry.SetData(getItem(i, c));
        COPY.push_back(std::move(entry));
    }
}

namespace {

// One name, two joined by " and ", more by " ... " between the first and the last.
std::string rangeOfNames(const std::vector<VX_Program>& list, bool full)
{
    if (list.empty())
        return {};
    const std::string first = list.front().shownName();
    if (!full || list.size() == 1)
        return first;
    return first + (list.size() == 2 ? " and " : " ... ") + list.back().shownName();
}

} // namespace

std::string Library_Class::Copy_RangeString(bool full) const
{
    return rangeOfNames(COPY, full);
}

// ---- drag buffer -----------------------------------------------------------

void Library_Class::drag_Add_Program(const VX_Program& program, bool reset)
{
    if (reset)
        DRAG.clear();
    DRAG.push_back(program);
}

void Library_Class::drag_Add_Programs(std::span<const VX_Program> programs, bool reset)
{
    if (reset)
        DRAG.clear();
    DRAG.insert(DRAG.end(), programs.begin(), programs.end());
}

void Library_Class::drag_ToLib(std::int64_t c)
{
    for (VX_Program& entry : DRAG) {
        if (c >= 0)
            entry.SetCat(c);
        if (entry.Data)
            AddItem(*entry.Data, c >= 0 ? c : entry.category());
    }
    DRAG.clear();
}

} // namespace vx

// ---- library file ----------------------------------------------------------

namespace vx {

namespace {

constexpr const char* kSaveLibraryTitle = "Save Vortalux Program Library";
constexpr const char* kLoadLibraryTitle = "Load Vortalux Program Library";
constexpr const char* kNothingToSaveText = "Nothing to save.";
constexpr const char* kNothingImportedText = "Nothing imported.";
// A document image shorter than this holds no record.
constexpr std::size_t kMinDocumentImage = 100;

constexpr FileFilter kLibraryDocuments{&VX_FileTypes::kVX_Library, nullptr};

} // namespace

Block Library_Class::Collect_Data() const
{
    Block data;
    std::size_t size = 0;
    for (const Block& c : DATAS)
        size += c.size();
    data.reserve(size);
    for (const Block& c : DATAS)
        data.insert(data.end(), c.begin(), c.end());
    return data;
}

Block Library_Class::file_LibCollect() const
{
    return LibraryFile::image(DATAS, arc());
}

std::string Library_Class::cat_getCategories() const
{
    return LibraryFile::cat_getCategories(arc());
}

std::string Library_Class::cat_FormatHeader(std::int64_t n) const
{
    return LibraryFile::cat_FormatHeader(n, arc());
}

std::string Library_Class::get_CategoryName(std::int64_t n) const
{
    return LibraryFile::categoryNameIn(CAT_DATA, n);
}

Block Library_Class::GET_DATA_FROM_BLOCK(std::string_view startTag, std::string_view endTag,
                                         std::span<const std::uint8_t> text)
{
    return LibraryFile::GET_DATA_FROM_BLOCK(startTag, endTag, text);
}

void Library_Class::fileRecords(std::span<const std::uint8_t> records)
{
    // Grown once per category, then appended record by record in file order.
    std::array<std::size_t, kCategories> adding{};
    for (std::size_t at = 0; at + kRecordSize <= records.size(); at += kRecordSize)
        ++adding[records[at + 12]];
    for (std::size_t c = 0; c < DATAS.size(); ++c)
        DATAS[c].reserve(DATAS[c].size() + adding[c] * kRecordSize);
    for (std::size_t at = 0; at + kRecordSize <= records.size(); at += kRecordSize) {
        const std::span<const std::uint8_t> record = records.subspan(at, kRecordSize);
        AddItem(record, record[12]);
    }
}

bool Library_Class::file_Load(std::span<const std::uint8_t> contents)
{
    const LibraryFile::Parsed parsed = LibraryFile::parse(contents);
    if (!parsed.ok() || parsed.recordCount() == 0)
        return false;
    fileRecords(parsed.records);
    CAT_DATA = parsed.header;
    return true;
}

bool Library_Class::file_Save_Library_As(const std::string& suggestedName)
{
    const Block image = file_LibCollect();
    if (!m_host)
        return false;
    if (image.size() < kMinDocumentImage) {
        m_host->message(kNothingToSaveText);
        return false;
    }
    return m_host->saveDocument(image, kSaveLibraryTitle, kLibraryDocuments, suggestedName);
}

bool Library_Class::file_Load_Library_As()
{
    if (!m_host)
        return false;
    std::string name;
    const std::optional<Block> contents = m_host->openDocument(kLoadLibraryTitle, kLibraryDocuments, name);
    if (!contents)
        return false;
    const LibraryFile::Parsed parsed = LibraryFile::parse(*contents);
    if (!parsed.ok()) {
        m_host->message(LibraryFile::refusalMessage(name, parsed));
        return false;
    }
    if (!file_Load(*contents)) {
        m_host->message(kNothingImportedText);
        return false;
    }
    return true;
}

void Library_Class::PreLoad_Lib()
{
    if (!m_host || !m_host->settingsFileExists(LibraryFile::kFileName))
        return;
    std::string refused;
    const bool read = m_host->readSettingsFile(LibraryFile::kFileName, [&](std::span<const std::uint8_t> contents) {
        const LibraryFile::Parsed parsed = LibraryFile::parse(contents);
        if (parsed.ok())
            file_Load(contents);
        else
            refused = LibraryFile::refusalReason(parsed) + " ";
    });
    if (!read || !refused.empty())
        m_host->keepSettingsFileAside(LibraryFile::kFileName, refused + "The library starts empty.");
}

bool Library_Class::PreSave_Lib()
{
    return m_host && m_host->writeSettingsFile(LibraryFile::kFileName, file_LibCollect());
}

// ---- transfers ---------------------------------------------------------------

bool Library_Class::SEND_Item(std::int64_t i, std::int64_t c)
{
    VX_Program item;
    item.SetData(getItem(i, c));
    if (!m_host || !item.hasWholeRecord())
        return false;
    m_host->audition(item);
    return true;
}

void Library_Class::copy_Add_EditProgram()
{
    if (m_host)
        m_host->requestEditBufferForCopy();
}

bool Library_Class::copy_PasteToEdit()
{
    if (!m_host || COPY.empty() || !COPY.front().hasWholeRecord())
        return false;
    m_host->sendToEdit(COPY.front());
    return true;
}

namespace {

// Bank program n (0-299) as the drag question shows it: n + 1 in at least two digits.
std::string twoDigitNumber(std::int64_t n)
{
    std::string digits = std::to_string(n + 1);
    return digits.size() < 2 ? "0" + digits : digits;
}

// Locations first, first + 1, ... for `count` programs, never past the last bank program.
std::vector<std::int64_t> bankLocations(std::int64_t first, std::size_t count)
{
    std::vector<std::int64_t> locations;
    for (std::int64_t n = first; n < kBankProgramCount && locations.size() < count; ++n)
        locations.push_back(n);
    return locations;
}

bool inBank(std::int64_t n)
{
    return n >= 0 && n < kBankProgramCount;
}

} // namespace

bool Library_Class::copy_PasteToBank(std::int64_t, std::int64_t first)
{
    if (!m_host || !inBank(first) || COPY.empty())
        return false;
    const std::span<const VX_Program> bank = m_host->bank();
    const std::vector<std::int64_t> locations = bankLocations(first, COPY.size());
    if (!m_host->askYesNo(BankListPlans::writeReplaceQuestion(bank, first, locations.back())))
        return false;
    // The clipboard is pasted as it is and stays for the next paste.
    const std::vector<VX_Program> entries(COPY.begin(), COPY.begin() + static_cast<std::ptrdiff_t>(locations.size()));
    return m_host->writeToBank(locations, entries);
}

bool Library_Class::drag_ToBankProgram(std::string_view dragText, std::int64_t, std::int64_t first)
{
    if (!m_host || !inBank(first) || DRAG.empty())
        return false;
    if (dragText != kDragObjProgram && dragText != kDragObjLibrary)
        return false;
    const std::span<const VX_Program> bank = m_host->bank();
    const std::vector<std::int64_t> locations = bankLocations(first, DRAG.size());
    const std::int64_t last = locations.back();
    auto named = [&](std::int64_t n) {
        const std::size_t at = static_cast<std::size_t>(n);
        return twoDigitNumber(n) + " " + (at < bank.size() ? bank[at].trimName() : std::string());
    };
    const std::string question = DRAG.size() == 1 ? "Replace: " + named(first) + "?"
                                                  : "Replace: " + named(first) + "...  ..." + named(last) + "?";
    if (!m_host->askYesNo(question))
        return false;
    const std::vector<VX_Program> entries(DRAG.begin(), DRAG.begin() + static_cast<std::ptrdiff_t>(locations.size()));
    DRAG.clear();
    return m_host->writeToBank(locations, entries);
}

} // namespace vx
