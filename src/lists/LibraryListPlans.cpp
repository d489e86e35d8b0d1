#include "lists/LibraryListPlans.h"

#include <algorithm>

#include "state/ProgramNumber.h"
#include "library/Library_Class.h"

namespace vx::LibraryListPlans {

std::string fun_getCatSizeString(std::int64_t count)
{
    if (count <= 0)
        return "-";
    std::string text = "(";
    text += std::to_string(count);
    return text + ")";
}

std::string rowText(Library_Class& library, std::int64_t c, std::int64_t r)
{
    return std::to_string(r + 1) + "  " + latin1ToUtf8(library.get_Name(c, r));
}

std::string selectionText(Library_Class& library, std::int64_t c, std::span<const std::int64_t> rows)
{
    if (rows.empty())
        return {};
    if (rows.size() == 1)
        return rowText(library, c, rows.front());
    return rowText(library, c, rows.front()) + " ... " + rowText(library, c, rows.back());
}

std::array<std::string, kMenuSize> menuTexts(Library_Class& library, std::int64_t c,
                                             std::span<const std::int64_t> rows)
{
    std::array<std::string, kMenuSize> texts;
    if (rows.empty())
        return texts;
    const std::string selection = selectionText(library, c, rows);
    texts[kCopy] = "Copy: " + selection;
    if (library.COPY_COUNT() > 0)
        texts[kPaste] = "Paste: " + library.Copy_RangeString(true);
    texts[kCut] = "Cut: " + selection;
    texts[kDelete] = "Delete: " + selection;
    texts[kRename] = "Rename: " + selection;
    texts[kSeparator] = std::string("-");
    texts[kSelectAll] = std::string("Select All");
    return texts;
}

LibraryWritePlan planWrite(std::span<const VX_Program> bank, std::int64_t first, std::int64_t selectedCount)
{
    LibraryWritePlan plan;
    const std::int64_t lastLocation = std::min<std::int64_t>(kBankProgramCount, static_cast<std::int64_t>(bank.size())) - 1;
    if (first < 0 || first > lastLocation || selectedCount <= 0)
        return plan;
    plan.first = first;
    plan.last = std::min(first + selectedCount - 1, lastLocation);
    auto name = [&](std::int64_t n) { return bank[static_cast<std::size_t>(n)].shownName(); };
    using Declaration_Module::FormatPrg;
    if (plan.first == plan.last) {
        plan.title = "Write to/Replace Program: ";
        plan.question = FormatPrg(first) + " " + name(first) + "?";
    } else {
        plan.title = "Write to/Replace Programs: ";
        plan.question = FormatPrg(plan.first) + name(plan.first) + "  . . .  " + FormatPrg(plan.last) + name(plan.last) + "?";
    }
    return plan;
}

ListHeight setHeight(std::int64_t parentHeight, std::int64_t top, std::int64_t rows, std::int64_t rowHeight)
{
    const std::int64_t limit = parentHeight - top - 20;
    const std::int64_t need = rows * rowHeight + 4;
    if (need >= limit)
        return {limit, true};
    return {need, false};
}

} // namespace vx::LibraryListPlans
