#include "library/Library_Class.h"

#include <algorithm>

#include "library/QSnapShots.h"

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
    block.resize(start);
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

// ---- clipboard transfers to snapshots and the genetics -----------------------

void Library_Class::copy_Add_ProgramsFromSnap(std::span<const VX_Program> snapshots,
                                             std::span<const std::int64_t> rows)
{
    COPY.clear();
    for (const std::int64_t row : rows)
        if (row >= 0 && row < static_cast<std::int64_t>(snapshots.size()))
            copy_Add_OneProgram(snapshots[static_cast<std::size_t>(row)], false);
}

void Library_Class::copy_PasteToSnaps(SnapshotList& snapshots) const
{
    // A copy first: the list may be watched by code that copies to the clipboard.
    const std::vector<VX_Program> entries = COPY;
    for (const VX_Program& p : entries)
        snapshots.AddSnapShot(p);
}

void Library_Class::drag_ToTopOffsptring(ProgramAppendList& keptChildren)
{
    const std::vector<VX_Program> entries = std::move(DRAG);
    DRAG.clear();
    for (const VX_Program& p : entries)
        if (!keptChildren.addProgram(p, false))
            break;
}

} // namespace vx
