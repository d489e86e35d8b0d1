#pragma once
// The writes into the bank that the bank lists start: program drops, copy,
// paste and initialise. A write of several programs asks first; every write,
// of one program or several, goes through the transmit queue, which puts
// every record into the bank mirror at once and sends them to the
// synthesizer one per acknowledgement, after any write still waiting for its
// acknowledgements (off-line it sends nothing). Nothing waits for the
// synthesizer.

#include <cstdint>
#include <optional>
#include <span>

#include "lists/BankListPlans.h"
#include "lists/DragCarrier.h"
#include "program/VX_Program.h"
#include "state/ProgramParts.h"
#include "program/ProgramServices.h"

namespace vx {

class DUMP_Class;
class Library_Class;
class MessageBoxes;
class ProgramDisplay;
class SysexSender;

// `display` refreshes the bank lists.
struct BankWriteServices : ProgramOutput {
    std::optional<ProgramParts> program;
    Library_Class* library = nullptr;   // the program clipboard
    drag_Class_Prg* carrier = nullptr;  // the drag carrier
    DUMP_Class* queue = nullptr;        // the shared transmit queue
    MessageBoxes* messages = nullptr;   // "Select destination"
    MessageBoxes* question = nullptr;   // Yes/No questions; none: every question answers No
    FactorySource factory;              // the initial program's source
};

class BankWrites {
public:
    explicit BankWrites(BankWriteServices services) : m_services(std::move(services)) {}

    const BankWriteServices& services() const { return m_services; }
    std::span<const VX_Program> bank() const;

    // Carries out a decided drop; true when the bank changed.
    bool drop(const BankDrop& decision);
    // The clipboard becomes copies of the bank programs listed (top down).
    void copy(std::span<const std::int64_t> programs);
    // Paste from program a on (only a in a category view), after the question.
    bool paste(std::int64_t a, bool categoryView);
    // Initialise the programs listed (only the first in a category view), after the question.
    bool initialize(std::span<const std::int64_t> programs, bool categoryView);
    // Writes the records to the locations (pairwise) as one run of the
    // transmit queue, already asked for; the bank lists select the current
    // program again. True when anything was queued.
    bool write(std::span<const std::int64_t> locations, std::span<const VX_Program> records)
    {
        return queueAndStart(locations, records, true);
    }

private:
    bool ask(const std::string& text) const;
    // Queues the records for the locations, slot by slot, starts the queue
    // with copy and refreshes the bank lists; true when anything was queued.
    bool queueAndStart(std::span<const std::int64_t> locations, std::span<const VX_Program> records,
                       bool reselect);

    BankWriteServices m_services;
};

} // namespace vx
