#include "lists/BankListPlans.h"

#include <algorithm>

#include "state/ProgramNumber.h"
#include "library/Library_Class.h"
#include "lists/List_Module.h"

namespace vx::BankListPlans {

namespace {

bool inBank(std::span<const VX_Program> bank, std::int64_t n)
{
    return n >= 0 && n <= kLastProgram && n < static_cast<std::int64_t>(bank.size());
}

std::string numberAndName(std::span<const VX_Program> bank, std::int64_t n)
{
    return Declaration_Module::FormatPrg(n) + "  " +
           (inBank(bank, n) ? bank[static_cast<std::size_t>(n)].shownName() : std::string());
}

} // namespace

std::array<std::string, kMenuSize> menuTexts(std::span<const VX_Program> bank,
                                             std::span<const std::int64_t> selected, std::int64_t current,
                                             const Library_Class& library)
{
    std::array<std::string, kMenuSize> texts;
    if (selected.empty())
        return texts;
    if (selected.size() > 1) {
        const std::string range = List_Module::String_ProgramRange(bank, selected.front(), selected.back());
        texts[kCopy] = "Copy: " + range;
        texts[kInitialize] = "Initialize: " + range;
        return texts;
    }
    const std::string named = numberAndName(bank, current);
    texts[kCopy] = "Copy: " + named;
    if (library.COPY_COUNT() >= 1)
        texts[kPaste] = "Paste: " + library.Copy_RangeString(true);
    texts[kRename] = "Rename: " + named;
    texts[kInitialize] = "Initialize: " + named;
    return texts;
}

std::string writeReplaceQuestion(std::span<const VX_Program> bank, std::int64_t a, std::int64_t b)
{
    if (a == b) {
        // A blank name leaves the number alone before " in the Bank?".
        std::string question = "Write to/Replace Program: " + Declaration_Module::FormatPrg(a);
        if (const std::string name = inBank(bank, a) ? bank[static_cast<std::size_t>(a)].shownName() : std::string();
            !name.empty())
            question += " " + name;
        return question + " in the Bank?";
    }
    return "Write to/Replace Programs: " + Declaration_Module::FormatPrg(a) + "  . . . " +
           Declaration_Module::FormatPrg(b) + " in the Bank?";
}

BankWritePlan planPaste(std::span<const VX_Program> bank, std::int64_t a, bool categoryView,
                        std::int64_t copyCount)
{
    BankWritePlan plan;
    if (!inBank(bank, a) || copyCount < 1)
        return plan;
    const std::int64_t b = categoryView ? a : std::min(a + copyCount - 1, kLastProgram);
    for (std::int64_t n = a; n <= b; ++n)
        plan.locations.push_back(n);
    plan.question = writeReplaceQuestion(bank, a, b);
    return plan;
}

BankWritePlan planInitialize(std::span<const VX_Program> bank, std::span<const std::int64_t> selected,
                             bool categoryView)
{
    BankWritePlan plan;
    for (const std::int64_t n : selected) {
        if (!inBank(bank, n))
            continue;
        plan.locations.push_back(n);
        if (categoryView)
            break;
    }
    if (!plan.empty())
        plan.question = writeReplaceQuestion(bank, plan.locations.front(), plan.locations.back());
    return plan;
}

} // namespace vx::BankListPlans
