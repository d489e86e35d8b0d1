#include "lists/BankWrites.h"

#include <QString>

#include "library/Library_Class.h"
#include "midi/DUMP_Class.h"
#include "midi/EngineViews.h"
#include "program/ProgramServices.h"

namespace vx {

std::span<const VX_Program> BankWrites::bank() const
{
    return std::span<const VX_Program>(m_services.program->bank.EVL_PROG).first(static_cast<std::size_t>(kBankProgramCount));
}

bool BankWrites::ask(const std::string& text) const
{
    return m_services.question && m_services.question->askYesNo(text);
}

bool BankWrites::queueAndStart(std::span<const std::int64_t> locations, std::span<const VX_Program> records,
                               bool reselect)
{
    if (!m_services.queue)
        return false;
    DUMP_Class& queue = *m_services.queue;
    std::int64_t slot = 0;
    for (std::size_t i = 0; i < locations.size() && i < records.size(); ++i)
        if (queue.add_Item(records[i], locations[i], slot))
            ++slot;
    if (slot == 0)
        return false;
    queue.StartMe(true);
    m_services.display->UpdateBanks(reselect);
    return true;
}

bool BankWrites::drop(const BankDrop& decision)
{
    drag_Class_Prg& carrier = *m_services.carrier;
    switch (decision.kind) {
    case BankDrop::Kind::Nothing:
        return false;
    case BankDrop::Kind::EmptyCarrier:
        carrier.reset();
        return false;
    case BankDrop::Kind::SelectDestination:
        if (m_services.messages)
            m_services.messages->message(kSelectDestinationText);
        return false;
    case BankDrop::Kind::Exchange: {
        // Both copies are taken before either location is written.
        const std::int64_t locations[] = {decision.last, decision.first};
        const VX_Program records[] = {bank()[static_cast<std::size_t>(decision.first)],
                                      bank()[static_cast<std::size_t>(decision.last)]};
        carrier.reset();
        return queueAndStart(locations, records, false);
    }
    case BankDrop::Kind::WriteOne: {
        // Through the queue like several: its acknowledgement is never taken
        // for another write's, and a reply asked for earlier never lands over it.
        const VX_Program dropped = carrier.DRAG.front();
        carrier.reset();
        const std::int64_t location[] = {decision.first};
        // The list keeps showing the row written, as after a drop of several.
        return queueAndStart(location, std::span<const VX_Program>(&dropped, 1), false);
    }
    case BankDrop::Kind::AskWriteSeveral: {
        if (!ask(decision.question))
            return false;
        std::vector<std::int64_t> locations;
        for (std::int64_t n = decision.first; n <= decision.last; ++n)
            locations.push_back(n);
        const std::vector<VX_Program> records = carrier.DRAG;
        carrier.reset();
        return queueAndStart(locations, records, false);
    }
    }
    return false;
}

void BankWrites::copy(std::span<const std::int64_t> programs)
{
    Library_Class& library = *m_services.library;
    library.clearCopy();
    for (const std::int64_t p : programs)
        if (p >= 0 && p < kBankProgramCount)
            library.copy_Add_OneProgram(bank()[static_cast<std::size_t>(p)], false);
}

bool BankWrites::paste(std::int64_t a, bool categoryView)
{
    const Library_Class& library = *m_services.library;
    const BankListPlans::BankWritePlan plan = BankListPlans::planPaste(bank(), a, categoryView, library.COPY_COUNT());
    if (plan.empty() || !ask(plan.question))
        return false;
    return queueAndStart(plan.locations, library.COPY, true);
}

bool BankWrites::initialize(std::span<const std::int64_t> programs, bool categoryView)
{
    const BankListPlans::BankWritePlan plan = BankListPlans::planInitialize(bank(), programs, categoryView);
    if (plan.empty() || !ask(plan.question))
        return false;
    VX_Program initial;
    if (!initial.INITIALIZE(m_services.factory))
        return false;
    const std::vector<VX_Program> records(plan.locations.size(), initial);
    return queueAndStart(plan.locations, records, true);
}

} // namespace vx
