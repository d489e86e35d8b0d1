#include "lists/DragCarrier.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "state/ProgramNumber.h"

namespace vx {

namespace DragTags {

bool isKnown(std::string_view tag)
{
    static constexpr std::array kAll{kBank, kEditorPane, kLibrary, kPhantom, kCopyList, kKids, kTop};
    return std::find(kAll.begin(), kAll.end(), tag) != kAll.end();
}

} // namespace DragTags

std::string DragPayload::encode() const
{
    return tag + '\n' + std::to_string(generation);
}

std::optional<DragPayload> DragPayload::decode(std::string_view bytes)
{
    const auto cut = bytes.rfind('\n');
    if (cut == std::string_view::npos)
        return std::nullopt;
    DragPayload payload;
    payload.tag = std::string(bytes.substr(0, cut));
    const std::string_view number = bytes.substr(cut + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), payload.generation);
    if (error != std::errc() || end != number.data() + number.size() || !DragTags::isKnown(payload.tag))
        return std::nullopt;
    return payload;
}

void drag_Class_Prg::Source_A(std::int64_t list, std::int64_t row)
{
    if (row < 0)
        return;
    exBn_A = list;
    exPr_A = row;
}

void drag_Class_Prg::Source_B(std::int64_t list, std::int64_t row)
{
    if (row < 0)
        return;
    exBn_B = list;
    exPr_B = row;
}

void drag_Class_Prg::reset()
{
    DRAG.clear();
    exBn_A = exPr_A = exBn_B = exPr_B = -1;
}

void drag_Class_Prg::add_Program(const VX_Program& program, bool clear)
{
    if (clear)
        DRAG.clear();
    DRAG.push_back(program);
}

bool drag_Class_Prg::DRAG_CANCEL(std::string_view sourceTag, std::string_view targetTag)
{
    if (DRAG.empty())
        return true;
    if (sourceTag == targetTag) {
        reset();
        return true;
    }
    using namespace DragTags;
    if (sourceTag == kKids || sourceTag == kTop || sourceTag == kLibrary || sourceTag == kBank ||
        sourceTag == kPhantom || sourceTag == kCopyList)
        return false;
    reset();
    return true;
}

std::optional<DragPayload> drag_Class_Prg::begin(std::string_view tag)
{
    if (DRAG.empty() || !DragTags::isKnown(tag))
        return std::nullopt;
    return DragPayload{std::string(tag), ++m_generation};
}

std::optional<DragPayload> drag_Class_Prg::drag_row_PRG(std::span<const VX_Program> bank,
                                                        std::span<const std::int64_t> selectedPrograms,
                                                        std::string_view tag, std::int64_t list, std::int64_t p)
{
    if (p < 0)
        return std::nullopt;
    reset();
    for (const std::int64_t n : selectedPrograms)
        if (n >= 0 && n < static_cast<std::int64_t>(bank.size()))
            add_Program(bank[static_cast<std::size_t>(n)], false);
    auto payload = begin(tag);
    if (payload)
        Source_A(list, p);
    return payload;
}

std::optional<DragPayload> drag_Class_Prg::drag_row_List_Program(std::span<const VX_Program> programs,
                                                                 std::span<const std::int64_t> selectedRows,
                                                                 std::string_view tag, std::int64_t row)
{
    if (row < 0)
        return std::nullopt;
    reset();
    for (const std::int64_t r : selectedRows)
        if (r >= 0 && r < static_cast<std::int64_t>(programs.size()))
            add_Program(programs[static_cast<std::size_t>(r)], false);
    return begin(tag);
}

std::optional<DragPayload> drag_Class_Prg::startDrag(std::string_view tag, std::vector<VX_Program> programs,
                                                     std::int64_t sourceList, std::int64_t sourceRow)
{
    reset();
    DRAG = std::move(programs);
    auto payload = begin(tag);
    if (payload)
        Source_A(sourceList, sourceRow);
    return payload;
}

bool drag_Class_Prg::carries(const DragPayload& payload) const
{
    return !DRAG.empty() && payload.generation == m_generation && DragTags::isKnown(payload.tag);
}

void drag_Class_Prg::dragEnded(std::uint64_t generation)
{
    if (generation == m_generation)
        reset();
    if (onDragEnded)
        onDragEnded();
}

std::string replacePresetsQuestion(std::span<const VX_Program> bank, std::int64_t first, std::int64_t last)
{
    auto name = [&](std::int64_t n) {
        return n >= 0 && n < static_cast<std::int64_t>(bank.size()) ? bank[static_cast<std::size_t>(n)].shownName()
                                                                      : std::string();
    };
    return "Replace Presets: " + Declaration_Module::FormatPrg(first) + " " + name(first) + "... to  " +
           Declaration_Module::FormatPrg(last) + " " + name(last) + "?";
}

BankDrop decideBankDrop(const drag_Class_Prg& carrier, const std::optional<DragPayload>& payload,
                        std::string_view targetTag, std::int64_t selected, std::span<const VX_Program> bank)
{
    BankDrop drop;
    if (!payload || !carrier.carries(*payload))
        return drop;
    const bool bankTarget = targetTag == DragTags::kBank || targetTag == DragTags::kEditorPane;
    if (bankTarget && payload->tag == targetTag) {
        const bool onItself = carrier.exBn_A == carrier.exBn_B && carrier.exPr_A == carrier.exPr_B;
        const bool exchange = carrier.DRAG_COUNT() == 1 && carrier.exPr_A >= 0 && carrier.exPr_B >= 0 && !onItself;
        drop.kind = exchange ? BankDrop::Kind::Exchange : BankDrop::Kind::EmptyCarrier;
        drop.first = carrier.exPr_A;
        drop.last = carrier.exPr_B;
        return drop;
    }
    const std::int64_t lastLocation = std::min<std::int64_t>(kBankProgramCount, static_cast<std::int64_t>(bank.size())) - 1;
    if (!bankTarget || selected < 0 || selected > lastLocation) {
        drop.kind = BankDrop::Kind::SelectDestination;
        return drop;
    }
    drop.first = selected;
    if (carrier.DRAG_COUNT() == 1) {
        drop.kind = BankDrop::Kind::WriteOne;
        drop.last = selected;
        return drop;
    }
    drop.kind = BankDrop::Kind::AskWriteSeveral;
    drop.last = std::min(selected + carrier.DRAG_COUNT() - 1, lastLocation);
    drop.question = replacePresetsQuestion(bank, drop.first, drop.last);
    return drop;
}

} // namespace vx
