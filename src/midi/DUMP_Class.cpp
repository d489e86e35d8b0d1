#include "midi/DUMP_Class.h"

#include "app/AppState.h"
#include "midi/EngineViews.h"
#include "program/ProgramServices.h"

#include <utility>

namespace vx {

namespace {

class EngineQueue : public TransmitQueue {
public:
    explicit EngineQueue(DUMP_Class& queue) : m_queue(queue) {}
    bool isActive() const override { return m_queue.isActive(); }
    void ExecuteMe() override { m_queue.ExecuteMe(); }

private:
    DUMP_Class& m_queue;
};

} // namespace

DUMP_Class::DUMP_Class(AppState& app, SysexSender& sender, ProgramDisplay& display,
                       ProgramSelector& selector)
    : m_app(app)
    , m_sender(sender)
    , m_display(display)
    , m_selector(selector)
    , m_engineQueue(std::make_unique<EngineQueue>(*this))
{
}

DUMP_Class::~DUMP_Class() = default;

std::int64_t DUMP_Class::DEST(std::int64_t slot) const
{
    if (slot < 0 || slot >= static_cast<std::int64_t>(kSlots))
        return 0;
    return m_dest[static_cast<std::size_t>(slot)];
}

const VX_Program* DUMP_Class::DRAG(std::int64_t slot) const
{
    if (slot < 0 || slot >= static_cast<std::int64_t>(kSlots))
        return nullptr;
    return &m_drag[static_cast<std::size_t>(slot)];
}

bool DUMP_Class::add_Item(const VX_Program& program, std::int64_t location, std::int64_t slot)
{
    if (slot < 0 || slot >= static_cast<std::int64_t>(kSlots) || location < 0 || location > kLastLocation)
        return false;
    if (!program.hasWholeRecord())
        return false;
    if (!m_collecting) {
        // The first item of a new run: nothing of an earlier run is sent again.
        m_filled.fill(false);
        m_collecting = true;
    }
    m_queuedForStart = true;
    const auto s = static_cast<std::size_t>(slot);
    Transmitting = false;
    DRAG_COUNT = slot;
    m_lastSlot = slot;
    // A copy taken now: later changes to the program or the mirror do not
    // reach the queue (an exchange queues both programs before either is written).
    m_drag[s] = VX_Program{};
    m_drag[s].SetData(*program.Data);
    m_dest[s] = location;
    m_filled[s] = true;
    Active = true;
    return true;
}

std::int64_t DUMP_Class::nextFilled(std::int64_t from) const
{
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i <= m_lastSlot; ++i) {
        if (m_filled[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

bool DUMP_Class::sendLocation(std::int64_t location)
{
    if (location < 0 || location > kLastLocation)
        return false;
    const VX_Program& stored = m_app.bank.EVL_PROG[static_cast<std::size_t>(location)];
    return stored.Send_To_Rom(location, false, dumpRoute(m_app, m_sender), m_app.bank.EVL_PROG, m_display);
}

void DUMP_Class::clearQueue()
{
    Active = false;
    m_filled.fill(false);
    m_lastSlot = -1;
    m_collecting = false;
    m_queuedForStart = false;
}

void DUMP_Class::StartMe(bool copy)
{
    m_collecting = false;
    const bool queued = std::exchange(m_queuedForStart, false);
    if (!Active || !queued) {
        // Nothing was queued for this run: whatever an earlier run left
        // (one abandoned mid-way) is cleared, never sent. A window waiting
        // for the run has nothing to show and closes.
        clearQueue();
        if (Transmitting && m_window)
            m_window->closeWindow();
        return;
    }
    if (copy) {
        for (std::int64_t i = 0; i <= m_lastSlot; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (m_filled[s])
                m_app.bank.EVL_PROG[static_cast<std::size_t>(m_dest[s])].SetData(*m_drag[s].Data);
        }
        m_display.UpdateBanks(false);
    }
    const std::int64_t first = nextFilled(0);
    if (first < 0) {
        endRun();
        return;
    }
    std::int64_t remaining = 0;
    for (std::int64_t i = first + 1; i <= m_lastSlot; ++i)
        remaining += m_filled[static_cast<std::size_t>(i)] ? 1 : 0;
    DRAG_COUNT = remaining;
    INCR = first + 1;
    LAST_PRG = m_dest[static_cast<std::size_t>(first)];
    sendLocation(LAST_PRG);
}

void DUMP_Class::endRun()
{
    Active = false;
    if (Transmitting) {
        if (m_window)
            m_window->closeWindow();
        m_display.UpdateBanks(false);
    } else {
        m_selector.Select_Program(LAST_PRG, false, false);
    }
}

void DUMP_Class::ExecuteMe()
{
    if (!Active)
        return;
    const std::int64_t next = nextFilled(INCR);
    if (DRAG_COUNT <= 0 || next < 0) {
        endRun();
        return;
    }
    LAST_PRG = m_dest[static_cast<std::size_t>(next)];
    INCR = next + 1;
    if (Transmitting) {
        // A window closed before the end stops the run here for good.
        if (!m_app.windows.Trn_ON) {
            clearQueue();
            return;
        }
        if (m_window) {
            const VX_Program& p = m_app.bank.EVL_PROG[static_cast<std::size_t>(LAST_PRG)];
            m_window->advance(transmitStatusText(LAST_PRG, trimName(p.Name())));
        }
    }
    sendLocation(LAST_PRG);
    DRAG_COUNT -= 1;
}

void DUMP_Class::Show_Transmit(std::int64_t first, std::int64_t last, bool copy)
{
    m_collecting = false;
    Transmitting = true;
    if (m_window)
        m_window->ShowToTransmit(first, last, copy);
}

void DUMP_Class::Transmit_Bank(std::int64_t bank)
{
    if (bank < 0 || bank > 2)
        return;
    m_collecting = false; // a new run, whatever was queued before
    for (std::int64_t i = 0; i < 100; ++i) {
        const std::int64_t location = 100 * bank + i;
        add_Item(m_app.bank.EVL_PROG[static_cast<std::size_t>(location)], location, i);
    }
    Show_Transmit(100 * bank, 100 * bank + 99, false);
}

void DUMP_Class::Transmit_All()
{
    m_collecting = false;
    for (std::int64_t i = 0; i < 300; ++i)
        add_Item(m_app.bank.EVL_PROG[static_cast<std::size_t>(i)], i, i);
    Show_Transmit(0, 299, false);
}

std::string transmitStatusText(std::int64_t location, const std::string& name)
{
    return "Sending " + Declaration_Module::FormatPrg(location) + " " + name;
}

} // namespace vx
