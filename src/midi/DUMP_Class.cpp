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
    bool holdsWrite(std::int64_t n) const override { return m_queue.holdsWrite(n); }
    bool holdPick(std::int64_t n) override { return m_queue.holdPick(n); }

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
    m_queuedForWindow = false;
    const auto s = static_cast<std::size_t>(slot);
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

bool DUMP_Class::sendLocation(std::int64_t location)
{
    if (location < 0 || location > kLastLocation)
        return false;
    const VX_Program& stored = m_app.bank.EVL_PROG[static_cast<std::size_t>(location)];
    return stored.Send_To_Rom(location, false, dumpRoute(m_app, m_sender), m_app.bank.EVL_PROG, m_display);
}

bool DUMP_Class::abandoned(const Run& run) const
{
    // Only the newest window-driven run can still have its window open.
    return run.window && (run.abandoned || !m_app.windows.Trn_ON);
}

void DUMP_Class::updateActive()
{
    Active = !m_runs.empty() || m_queuedForStart;
}

void DUMP_Class::StartMe(bool copy)
{
    m_collecting = false;
    const bool queued = std::exchange(m_queuedForStart, false);
    const bool forWindow = std::exchange(m_queuedForWindow, false);
    // A run whose window was closed is not waited for.
    const bool wasWriting = !m_runs.empty();
    while (!m_runs.empty() && abandoned(m_runs.front()))
        m_runs.pop_front();
    auto carryOn = [&] {
        // The first run in line begins when nothing of it was sent yet.
        if (!m_runs.empty() && m_runs.front().sent == 0)
            beginNext();
        else if (m_runs.empty() && wasWriting)
            lineEnded(false);
        updateActive();
    };

    std::vector<std::int64_t> locations;
    if (queued) {
        for (std::int64_t i = 0; i <= m_lastSlot; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (!m_filled[s])
                continue;
            locations.push_back(m_dest[s]);
            if (copy)
                m_app.bank.EVL_PROG[static_cast<std::size_t>(m_dest[s])].SetData(*m_drag[s].Data);
        }
        m_filled.fill(false);
        m_lastSlot = -1;
        if (copy && !locations.empty())
            m_display.UpdateBanks(false);
    }
    if (locations.empty()) {
        // Nothing was queued for this run: whatever an earlier run left
        // (one abandoned mid-way) is never sent by it. A window waiting for
        // the run has nothing to show and closes.
        if (forWindow && m_window)
            m_window->closeWindow();
        carryOn();
        return;
    }
    m_runs.push_back(Run{std::move(locations), 0, forWindow, false});
    carryOn();
}

void DUMP_Class::beginNext()
{
    while (!m_runs.empty() && abandoned(m_runs.front()))
        m_runs.pop_front();
    if (m_runs.empty()) {
        lineEnded(false);
        return;
    }
    Run& run = m_runs.front();
    Transmitting = run.window;
    run.sent = 1;
    DRAG_COUNT = static_cast<std::int64_t>(run.locations.size()) - 1;
    LAST_PRG = run.locations.front();
    sendLocation(LAST_PRG);
}

void DUMP_Class::endFirst()
{
    const bool window = m_runs.front().window;
    m_runs.pop_front();
    if (window) {
        if (m_window)
            m_window->closeWindow();
        m_display.UpdateBanks(false);
    }
    if (m_runs.empty())
        lineEnded(!window);
    else
        beginNext();
}

void DUMP_Class::lineEnded(bool selectLast)
{
    updateActive();
    if (m_pick >= 0)
        m_selector.Select_Program(std::exchange(m_pick, -1), false, true);
    else if (selectLast)
        m_selector.Select_Program(LAST_PRG, false, false);
}

void DUMP_Class::ExecuteMe()
{
    if (m_runs.empty())
        return;
    Run& run = m_runs.front();
    if (abandoned(run)) {
        // The window was closed: the run stops here for good.
        m_runs.pop_front();
        beginNext();
        updateActive();
        return;
    }
    if (run.sent >= run.locations.size()) {
        endFirst();
        updateActive();
        return;
    }
    LAST_PRG = run.locations[run.sent++];
    DRAG_COUNT = static_cast<std::int64_t>(run.locations.size() - run.sent);
    if (run.window && m_window) {
        const VX_Program& p = m_app.bank.EVL_PROG[static_cast<std::size_t>(LAST_PRG)];
        m_window->advance(transmitStatusText(LAST_PRG, trimName(p.Name())));
    }
    sendLocation(LAST_PRG);
}

bool DUMP_Class::holdsWrite(std::int64_t n) const
{
    for (std::size_t r = 0; r < m_runs.size(); ++r) {
        const Run& run = m_runs[r];
        // In the run being sent, the locations before the one awaiting its
        // acknowledgement are written.
        const std::size_t from = r == 0 && run.sent > 0 ? run.sent - 1 : 0;
        for (std::size_t i = from; i < run.locations.size(); ++i)
            if (run.locations[i] == n)
                return true;
    }
    return false;
}

bool DUMP_Class::holdPick(std::int64_t n)
{
    if (m_runs.empty())
        return false;
    m_pick = n;
    return true;
}

void DUMP_Class::Show_Transmit(std::int64_t first, std::int64_t last, bool copy)
{
    m_collecting = false;
    Transmitting = true;
    m_queuedForWindow = true;
    // The new window replaces the one a window-driven run in line belongs to.
    for (Run& run : m_runs)
        if (run.window)
            run.abandoned = true;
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
