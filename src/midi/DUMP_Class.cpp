#include "midi/DUMP_Class.h"

#include "state/AppState.h"
#include "base/Dialogs.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "program/ModelHold.h"
#include "program/ProgramServices.h"

#include <algorithm>
#include <span>
#include <utility>

namespace vx {

namespace {

class EngineQueue : public TransmitQueue {
public:
    explicit EngineQueue(DUMP_Class& queue) : m_queue(queue) {}
    bool isActive() const override { return m_queue.isActive(); }
    void ExecuteMe() override { m_queue.ExecuteMe(); }
    bool holdsWrite(std::int64_t n) const override { return m_queue.holdsWrite(n); }
    void programAsked(std::int64_t n) override { m_queue.programAsked(n); }
    bool takesAnswer(std::int64_t n) override { return m_queue.takesAnswer(n); }
    void replacedBySynth(std::int64_t n) override { m_queue.replacedBySynth(n); }
    bool holdPick(std::int64_t n) override { return m_queue.holdPick(n); }
    bool isWriting() const override { return m_queue.isWriting(); }
    void synthAnswered() override { m_queue.synthAnswered(); }
    void inquiryOverdue() override { m_queue.inquiryOverdue(); }
    void synthFound() override { m_queue.synthFound(); }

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
    m_deadline.setSingleShot(true);
    QObject::connect(&m_deadline, &QTimer::timeout, [this] { Deadline_Action(); });
    m_tellFound.setSingleShot(true);
    m_tellFound.setInterval(0);
    m_tellFound.callOnTimeout([this] { tellUnsentFound(); });
    m_marksDue.setSingleShot(true);
    m_marksDue.setInterval(0);
    m_marksDue.callOnTimeout([this] {
        if (m_marksChanged)
            m_marksChanged();
    });
}

void DUMP_Class::marksMayHaveChanged()
{
    if (m_marksChanged && !m_marksDue.isActive())
        m_marksDue.start();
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
    // reach the queue (an exchange queues both programs before either is
    // written). It is held to the model selected, as it will be sent, so the
    // mirror that takes it holds what the synthesizer will.
    m_drag[s] = VX_Program{};
    m_drag[s].SetData(*heldToModel(program, m_app.synth.VX_ARC).Data);
    m_dest[s] = location;
    m_filled[s] = true;
    Active = true;
    return true;
}

std::span<VX_Program> DUMP_Class::bankOf(const Run& run)
{
    if (run.arc != m_app.synth.VX_ARC && m_bankLeft.size() == m_app.bank.EVL_PROG.size())
        return m_bankLeft;
    return m_app.bank.EVL_PROG;
}

bool DUMP_Class::sendLocation(Run& run, std::int64_t location)
{
    if (location < 0 || location > kLastLocation)
        return false;
    const std::span<VX_Program> bank = bankOf(run);
    const VX_Program& stored = bank[static_cast<std::size_t>(location)];
    // Every answer still owed to a request for it was made before this write.
    const auto n = static_cast<std::size_t>(location);
    m_askedBeforeWrite[n] = m_asked[n];
    // The dump holds what the bank holds now: the latest write of the location.
    run.carried = guardsOf(run.arc).writes[n];
    // Armed first: a dump that could not leave is waited for no longer than one that did.
    m_deadline.start(deadlineMs());
    const bool sent = stored.Send_To_Rom(location, false, dumpRoute(m_app, m_sender), bank, m_display);
    if (m_dumpSent)
        m_dumpSent(transmitStatusText(location, trimName(stored.Name())));
    return sent;
}

void DUMP_Class::keepBankLeft()
{
    m_bankLeft.clear();
    if (m_runs.empty())
        return;
    // The lists the user picked in and wrote from are gone: nothing in line
    // makes a program of them current at its end.
    m_pick = -1;
    for (Run& run : m_runs)
        run.selectLast = false;
    if (std::any_of(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.arc != m_app.synth.VX_ARC; }))
        m_bankLeft.assign(m_app.bank.EVL_PROG.begin(), m_app.bank.EVL_PROG.end());
}

int DUMP_Class::wireMs(std::size_t bytes)
{
    constexpr std::size_t kBitsPerSecond = 31250;
    constexpr std::size_t kBitsPerByte = 10;
    return static_cast<int>((bytes * kBitsPerByte * 1000 + kBitsPerSecond - 1) / kBitsPerSecond);
}

void DUMP_Class::setGraceMs(int ms)
{
    m_app.engine.answerGraceMs = ms < 0 ? 0 : ms;
}

int DUMP_Class::deadlineMs() const
{
    return wireMs(sysex::kProgramDumpSize) + m_app.engine.answerGraceMs;
}

int DUMP_Class::inquiryDeadlineMs(int graceMs)
{
    return wireMs(sysex::identityRequest().size()) + graceMs;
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
    const EmptiedAtEnd emptied{*this};
    start(copy, true);
}

void DUMP_Class::markCurrent()
{
    m_markProgram = m_app.editor.CUR_PRG;
    m_markEdit = m_app.editor.EVL_EDIT.GetData();
    m_markEdits = m_app.editor.editCount;
}

bool DUMP_Class::currentUnchanged() const
{
    return m_app.editor.CUR_PRG == m_markProgram && m_app.editor.EVL_EDIT.GetData() == m_markEdit
           && m_app.editor.editCount == m_markEdits;
}

bool DUMP_Class::writeOne(const VX_Program& program, std::int64_t location, bool makeCurrent)
{
    const EmptiedAtEnd emptied{*this};
    m_collecting = false; // a run of its own, whatever was queued before
    if (!add_Item(program, location, 0))
        return false;
    start(true, makeCurrent);
    if (!makeCurrent)
        return true;
    // A later choice than any pick held for the line.
    m_pick = -1;
    if (!m_sender.connected()) {
        // Off-line nothing was queued: it is current at once.
        m_selector.Select_Program(location, false, false);
    } else if (Run& run = m_runs.back(); run.sent > 0) {
        // Its dump has left: the synthesizer stores it before it selects it.
        m_selector.Select_Program(location, false, false);
        run.selectLast = false;
    } else {
        // Told now, the synthesizer would play its old program there: it
        // is selected when the run ends, unless the user has moved on.
        m_selector.Show_Program(location);
    }
    markCurrent();
    return true;
}

void DUMP_Class::start(bool copy, bool selectLast)
{
    marksMayHaveChanged();
    m_collecting = false;
    const bool queued = std::exchange(m_queuedForStart, false);
    const bool forWindow = std::exchange(m_queuedForWindow, false);
    // A run whose window was closed is not waited for.
    const bool wasWriting = !m_runs.empty();
    dropAbandoned();
    auto carryOn = [&] {
        // The first run in line begins when nothing of it was sent yet; after
        // a deadline not yet answered for, the synthesizer is asked first.
        if (!m_runs.empty() && m_runs.front().sent == 0)
            beginOrAsk();
        else if (m_runs.empty() && wasWriting)
            lineEnded(false);
        updateActive();
    };

    if (queued && forWindow && !m_sender.connected()) {
        // The output port closed while the window waited for its Start:
        // nothing is written, not even into the lists.
        dropQueued();
        if (m_window)
            m_window->closeWindow();
        carryOn();
        tellNothingSent();
        return;
    }
    std::vector<std::int64_t> locations;
    if (queued) {
        for (std::int64_t i = 0; i <= m_lastSlot; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (!m_filled[s])
                continue;
            locations.push_back(m_dest[s]);
            if (copy) {
                m_app.bank.EVL_PROG[static_cast<std::size_t>(m_dest[s])].SetData(*m_drag[s].Data);
                ++guardsOf(m_app.synth.VX_ARC).writes[static_cast<std::size_t>(m_dest[s])];
            }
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
    if (!forWindow && !m_sender.connected()) {
        // Off-line: the lists and the mirror hold the write; TRANSMIT sends it later.
        for (const std::int64_t n : locations)
            guardsOf(m_app.synth.VX_ARC).unconfirmed.set(static_cast<std::size_t>(n));
        carryOn();
        return;
    }
    m_runs.push_back(Run{std::move(locations), 0, forWindow, false, selectLast && !forWindow, m_app.synth.VX_ARC});
    markCurrent();
    carryOn();
}

void DUMP_Class::dropAbandoned()
{
    if (!m_runs.empty() && abandoned(m_runs.front()))
        marksMayHaveChanged();
    while (!m_runs.empty() && abandoned(m_runs.front())) {
        // Its last dump's acknowledgement may still be on its way: taken
        // for the next dump's, it would release a dump the synthesizer never
        // stored. The synthesizer is asked before anything else is sent.
        if (m_runs.front().sent > 0 && !std::exchange(m_awaitingAnswer, true))
            countInquiriesBefore();
        m_runs.pop_front();
    }
}

void DUMP_Class::beginNext()
{
    dropAbandoned();
    if (m_runs.empty()) {
        lineEnded(false);
        return;
    }
    Run& run = m_runs.front();
    Transmitting = run.window;
    run.sent = 1;
    DRAG_COUNT = static_cast<std::int64_t>(run.locations.size()) - 1;
    LAST_PRG = run.locations.front();
    sendLocation(run, LAST_PRG);
}

void DUMP_Class::beginOrAsk()
{
    if (!m_awaitingAnswer)
        beginNext();
    else if (!m_resyncing)
        askWhoItIs();
}

void DUMP_Class::askWhoItIs()
{
    if (!m_resyncing)
        countInquiriesBefore();
    m_resyncing = true;
    m_askedSinceReply = true;
    m_deadline.start(inquiryDeadlineMs(m_app.engine.answerGraceMs));
    m_sender.Send_sysex(sysex::identityRequest());
    m_lastQuestion = m_app.engine.inquiries.lastSent;
}

void DUMP_Class::countInquiriesBefore()
{
    // Replies to the inquiries sent before the next one may come first.
    const DeviceInquiries& inquiries = m_app.engine.inquiries;
    m_firstQuestion = inquiries.lastSent + 1;
    m_unansweredBefore = inquiries.unanswered.size();
    m_owedBefore.clear();
    for (const std::uint64_t n : inquiries.unanswered)
        if (!inquiries.isOverdue(n))
            m_owedBefore.push_back(n);
    m_repliesSince = 0;
}

void DUMP_Class::askAgainIfUnsure()
{
    if (!m_awaitingAnswer || !m_resyncing || m_askedSinceReply)
        return;
    // The replies had are not all explained by inquiries still owed from
    // before: one of them may have answered the latest question.
    const DeviceInquiries& inquiries = m_app.engine.inquiries;
    const auto stillOwed = static_cast<std::size_t>(
        std::count_if(m_owedBefore.begin(), m_owedBefore.end(), [&](std::uint64_t n) { return !inquiries.isOverdue(n); }));
    if (m_repliesSince > stillOwed)
        askWhoItIs();
}

void DUMP_Class::inquiryOverdue()
{
    askAgainIfUnsure();
}

void DUMP_Class::endFirst()
{
    const bool window = m_runs.front().window;
    const bool selectLast = m_runs.front().selectLast;
    m_runs.pop_front();
    if (window) {
        if (m_window)
            m_window->closeWindow();
        m_display.UpdateBanks(false);
    }
    if (m_runs.empty())
        lineEnded(selectLast && currentUnchanged());
    else
        beginNext();
}

void DUMP_Class::lineEnded(bool selectLast)
{
    if (!m_resyncing)
        m_deadline.stop();
    updateActive();
    if (m_pick >= 0) {
        const std::int64_t pick = std::exchange(m_pick, -1);
        if (m_app.editor.editCount != m_pickEdits) {
            // The user edited the program shown after the pick (a knob, a
            // paste, a template, WRITE ...): the edit stays, and the lists
            // show that program again.
            m_display.UpdateBanks(true);
        } else if (pick != m_app.editor.CUR_PRG) {
            // A pick of the program already current (a click on its row)
            // leaves it as it is.
            m_selector.Select_Program(pick, false, true);
        }
    } else if (selectLast) {
        m_selector.Select_Program(LAST_PRG, false, false);
    }
    m_emptiedDue = m_runs.empty();
}

void DUMP_Class::tellLineEmptied()
{
    if (!m_emptiedDue || m_telling || !m_runs.empty())
        return;
    m_emptiedDue = false;
    for (const auto& emptied : m_lineEmptied)
        emptied();
}

void DUMP_Class::ExecuteMe()
{
    // After a deadline an acknowledgement may be the late one of the dump
    // that timed out (or a duplicate): none is taken until the synthesizer
    // has answered a device inquiry.
    const EmptiedAtEnd emptied{*this};
    if (m_runs.empty() || m_awaitingAnswer)
        return;
    marksMayHaveChanged();
    m_deadline.stop();
    Run& run = m_runs.front();
    if (run.sent > 0)
        confirmed(run);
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
        const VX_Program& p = bankOf(run)[static_cast<std::size_t>(LAST_PRG)];
        m_window->advance(transmitStatusText(LAST_PRG, trimName(p.Name())));
    }
    sendLocation(run, LAST_PRG);
}

void DUMP_Class::confirmed(const Run& run)
{
    const auto n = static_cast<std::size_t>(run.locations[run.sent - 1]);
    Guards& guards = guardsOf(run.arc);
    if (guards.writes[n] == run.carried)
        guards.unconfirmed.reset(n);
}

bool DUMP_Class::holdsWrite(std::int64_t n) const
{
    if (n >= 0 && n < kBankProgramCount && guardsOf(m_app.synth.VX_ARC).unconfirmed.test(static_cast<std::size_t>(n)))
        return true;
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

void DUMP_Class::programAsked(std::int64_t n)
{
    if (n >= 0 && n < kBankProgramCount)
        ++m_asked[static_cast<std::size_t>(n)];
}

bool DUMP_Class::takesAnswer(std::int64_t n)
{
    if (n < 0 || n >= kBankProgramCount)
        return false;
    const auto s = static_cast<std::size_t>(n);
    // The dumps of one program carry no mark of the request they answer:
    // the first ones to come after a write answer the requests made before it.
    if (m_asked[s] > 0)
        --m_asked[s];
    if (m_askedBeforeWrite[s] > 0) {
        --m_askedBeforeWrite[s];
        return false;
    }
    return !holdsWrite(n);
}

void DUMP_Class::replacedBySynth(std::int64_t n)
{
    if (n >= 0 && n < kBankProgramCount)
        guardsOf(m_app.synth.VX_ARC).unconfirmed.reset(static_cast<std::size_t>(n));
    marksMayHaveChanged();
}

std::vector<std::int64_t> DUMP_Class::unsent(bool arc) const
{
    auto guarded = guardsOf(arc).unconfirmed;
    for (const Run& run : m_runs) {
        if (run.arc != arc)
            continue;
        // The locations before the one awaiting its acknowledgement are written.
        for (std::size_t i = firstUnconfirmed(run); i < run.locations.size(); ++i)
            guarded.set(static_cast<std::size_t>(run.locations[i]));
    }
    std::vector<std::int64_t> locations;
    for (std::size_t n = 0; n < guarded.size(); ++n)
        if (guarded.test(n))
            locations.push_back(static_cast<std::int64_t>(n));
    return locations;
}

void DUMP_Class::setUnsent(bool arc, std::span<const std::int64_t> locations)
{
    marksMayHaveChanged();
    Guards& guards = guardsOf(arc);
    guards.unconfirmed.reset();
    for (const std::int64_t n : locations)
        if (n >= 0 && n < kBankProgramCount)
            guards.unconfirmed.set(static_cast<std::size_t>(n));
}

void DUMP_Class::synthFound()
{
    // Told once the answer's event is done, not from inside it.
    if (!std::exchange(m_synthFound, true) && guardsOf(m_app.synth.VX_ARC).unconfirmed.any())
        m_tellFound.start();
}

void DUMP_Class::modelSwitched()
{
    if (m_synthFound && guardsOf(m_app.synth.VX_ARC).unconfirmed.any())
        m_tellFound.start();
}

void DUMP_Class::tellUnsentFound()
{
    if (m_app.session.QUITED)
        return;
    const bool arc = m_app.synth.VX_ARC;
    const Guards& guards = guardsOf(arc);
    std::vector<WrittenProgram> unsentPrograms;
    for (std::size_t n = 0; n < guards.unconfirmed.size(); ++n)
        if (guards.unconfirmed.test(n))
            unsentPrograms.push_back(WrittenProgram{static_cast<std::int64_t>(n), arc, m_app.bank.EVL_PROG[n].shownName()});
    if (!m_messages || unsentPrograms.empty())
        return;
    const bool one = unsentPrograms.size() == 1;
    std::string text = one ? "This program of the bank list was not sent to the synthesizer, or the synthesizer did "
                             "not confirm it:\n"
                           : "These programs of the bank list were not sent to the synthesizer, or the synthesizer "
                             "did not confirm them:\n";
    text += namedPrograms(unsentPrograms) + keptToSendText(one);
    const EmptiedAtEnd emptied{*this};
    say(text);
}

void DUMP_Class::transmitWindowClosed()
{
    // No window any more: the program is being taken down.
    if (!m_window)
        return;
    std::vector<WrittenProgram> missed;
    for (Run& run : m_runs) {
        if (!run.window || run.closed)
            continue;
        run.closed = true;
        run.abandoned = true;
        guardUnwritten(run, &missed);
    }
    // A quit closes the windows after its question named what is in line.
    if (missed.empty() || m_app.session.QUITED)
        return;
    const EmptiedAtEnd emptied{*this};
    tellNotWritten(missed);
}

void DUMP_Class::tellNotWritten(const std::vector<WrittenProgram>& missed)
{
    if (!m_messages || missed.empty())
        return;
    const bool one = missed.size() == 1;
    std::string text = one ? "The transmit window was closed before this program was written to the synthesizer:\n"
                           : "The transmit window was closed before these programs were written to the "
                             "synthesizer:\n";
    say(text + namedPrograms(missed) + keptToSendText(one));
}

std::string DUMP_Class::keptToSendText(bool one)
{
    return one ? "\n\nThe bank list keeps it. Send it with TRANSMIT (or Transmit All Program Data)."
               : "\n\nThe bank list keeps them. Send them with TRANSMIT (or Transmit All Program Data).";
}

void DUMP_Class::say(const std::string& text)
{
    m_telling = true;
    m_messages->message(text);
    m_telling = false;
}

std::vector<DUMP_Class::WrittenProgram> DUMP_Class::inLine() const
{
    std::vector<WrittenProgram> programs = m_untold;
    auto add = [&](const Run& run, std::int64_t n) {
        if (std::none_of(programs.begin(), programs.end(), [&](const WrittenProgram& m) { return m.location == n; }))
            programs.push_back(WrittenProgram{n, run.arc, bankOf(run)[static_cast<std::size_t>(n)].shownName()});
    };
    for (std::size_t r = 0; r < m_runs.size(); ++r) {
        const Run& run = m_runs[r];
        if (abandoned(run))
            continue;
        const std::size_t from = r == 0 && run.sent > 0 ? run.sent - 1 : 0;
        for (std::size_t i = from; i < run.locations.size(); ++i)
            add(run, run.locations[i]);
    }
    return programs;
}

bool DUMP_Class::holdPick(std::int64_t n)
{
    if (m_runs.empty())
        return false;
    m_pick = n;
    m_pickEdits = m_app.editor.editCount;
    return true;
}

void DUMP_Class::Deadline_Action()
{
    const EmptiedAtEnd emptied{*this};
    m_deadline.stop();
    if (m_resyncing) {
        // No answer to the question either: nothing that waits in line can
        // be told from a late answer, so every run ends here. The question,
        // and whatever was asked before it, is owed nothing any more.
        m_resyncing = false;
        m_app.engine.inquiries.passedDeadline(m_lastQuestion);
        endAll();
        return;
    }
    if (m_runs.empty() || m_runs.front().sent == 0)
        return;
    // From here on an acknowledgement may be a late one.
    m_awaitingAnswer = true;
    if (!m_sender.connected()) {
        // No port to ask through, and none of the runs in line can be
        // written: they all end now, with one message.
        endAll();
        return;
    }
    const Run run = std::move(m_runs.front());
    m_runs.pop_front();
    std::vector<WrittenProgram> missed = std::exchange(m_untold, {});
    endRun(run, missed);
    askWhoItIs();
    if (!m_runs.empty()) {
        // The runs in line wait for the answer: whether they are written or
        // end too, the user hears of this one then, in the same message.
        m_untold = std::move(missed);
        updateActive();
        return;
    }
    lineEnded(false);
    updateActive();
    tellUnconfirmed(missed);
}

void DUMP_Class::endRun(const Run& run, std::vector<WrittenProgram>& missed)
{
    // The user closed the window of this run: it ends without a word.
    const bool tell = !abandoned(run);
    guardUnwritten(run, tell ? &missed : nullptr);
    if (run.window) {
        if (tell && m_window)
            m_window->closeWindow();
        m_display.UpdateBanks(false);
    }
}

void DUMP_Class::guardUnwritten(const Run& run, std::vector<WrittenProgram>* missed)
{
    marksMayHaveChanged();
    const std::span<const VX_Program> bank = bankOf(run);
    for (std::size_t i = firstUnconfirmed(run); i < run.locations.size(); ++i) {
        const std::int64_t n = run.locations[i];
        guardsOf(run.arc).unconfirmed.set(static_cast<std::size_t>(n));
        if (missed && std::none_of(missed->begin(), missed->end(), [&](const WrittenProgram& m) {
                return m.location == n && m.arc == run.arc;
            }))
            missed->push_back(WrittenProgram{n, run.arc, bank[static_cast<std::size_t>(n)].shownName()});
    }
}

void DUMP_Class::endAll()
{
    std::vector<WrittenProgram> missed = std::exchange(m_untold, {});
    const bool wasWriting = !m_runs.empty();
    while (!m_runs.empty()) {
        const Run run = std::move(m_runs.front());
        m_runs.pop_front();
        endRun(run, missed);
    }
    if (wasWriting)
        lineEnded(false);
    updateActive();
    tellUnconfirmed(missed);
}

void DUMP_Class::synthAnswered()
{
    // The synthesizer answers in order: whatever it owed from before the
    // question has arrived.
    const EmptiedAtEnd emptied{*this};
    if (!m_awaitingAnswer)
        return;
    ++m_repliesSince;
    m_askedSinceReply = false;
    if (m_repliesSince <= m_unansweredBefore) {
        // It may answer an inquiry sent before the queue's own: what the
        // synthesizer owed from before the deadline may still follow it.
        askAgainIfUnsure();
        return;
    }
    // One of the replies answered a question of the queue's: whatever was
    // asked before the first has had its answer or never will.
    m_app.engine.inquiries.settledBefore(m_firstQuestion);
    m_awaitingAnswer = false;
    if (std::exchange(m_resyncing, false))
        m_deadline.stop();
    if (!m_runs.empty() && m_runs.front().sent == 0)
        beginNext();
    updateActive();
    tellUnconfirmed(std::exchange(m_untold, {}));
}

void DUMP_Class::dropQueued()
{
    m_filled.fill(false);
    m_lastSlot = -1;
}

void DUMP_Class::tellUnconfirmed(const std::vector<WrittenProgram>& missed)
{
    // Called last: the message may run a nested event loop, and the queue is
    // settled. What waits for the line is told once it has been read. After
    // the quit nothing more is said: the quit named what the synthesizer
    // would not hold.
    if (m_messages && !missed.empty() && !m_app.session.QUITED)
        say(unconfirmedText(missed));
}

void DUMP_Class::tellNothingSent()
{
    if (m_messages)
        m_messages->message(
            "OFF-LINE: nothing was sent.\n\nNo MIDI output port to the synthesizer is open. Connect the "
            "synthesizer (MIDI > MIDI Setup), then send again.");
}

std::string DUMP_Class::unconfirmedText(const std::vector<WrittenProgram>& missed) const
{
    std::string text = "The synthesizer did not confirm ";
    text += missed.size() == 1 ? "this program:\n" : "these programs:\n";
    text += namedPrograms(missed);
    const bool one = missed.size() == 1;
    text += one ? "\n\nThe bank list keeps it. " : "\n\nThe bank list keeps them. ";
    text += "Check the MIDI connection, then send ";
    text += one ? "it" : "them";
    text += " again (TRANSMIT, or Transmit All Program Data).";
    return text;
}

std::string DUMP_Class::namedPrograms(const std::vector<WrittenProgram>& missed) const
{
    // A bank of 100 is named by its first programs and its last.
    constexpr std::size_t kNamed = 10;
    std::vector<std::int64_t> locations;
    for (const WrittenProgram& m : missed)
        locations.push_back(m.location);
    auto line = [&](std::size_t i) {
        const WrittenProgram& m = missed[i];
        // The other model's programs go by number alone (its bank is not in
        // the lists), and a blank name leaves nothing to set apart.
        std::string text = Declaration_Module::FormatPrg(m.location);
        if (!m.name.empty())
            text += " " + m.name;
        if (m.arc != m_app.synth.VX_ARC)
            text += m.arc ? " (Vortalux ARC bank)" : " (Vortalux bank)";
        return text;
    };
    std::string text;
    const std::size_t shown = locations.size() <= kNamed + 2 ? locations.size() : kNamed;
    for (std::size_t i = 0; i < shown; ++i) {
        text += '\n';
        text += line(i);
    }
    if (shown < locations.size()) {
        // The rest in runs of consecutive programs.
        const auto more = std::span(locations).subspan(shown);
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
        for (const std::int64_t n : more) {
            if (!ranges.empty() && n == ranges.back().second + 1)
                ranges.back().second = n;
            else
                ranges.emplace_back(n, n);
        }
        text += "\n... ";
        if (ranges.size() == 1 && more.front() == locations[shown - 1] + 1) {
            // One run going on from the last program named (a bank sent).
            text += std::to_string(more.size() - 1);
            text += " more, up to\n";
            text += line(missed.size() - 1);
        } else {
            // Several runs ended together: every program is named, in ranges.
            text += std::to_string(more.size());
            text += " more: ";
            for (std::size_t r = 0; r < ranges.size(); ++r) {
                const auto [first, last] = ranges[r];
                if (r > 0)
                    text += ", ";
                text += Declaration_Module::FormatPrg(first);
                if (last > first) {
                    text += '-';
                    text += Declaration_Module::FormatPrg(last);
                }
            }
        }
    }
    return text;
}

void DUMP_Class::Show_Transmit(std::int64_t first, std::int64_t last, bool copy)
{
    m_collecting = false;
    if (!m_sender.connected()) {
        // Nothing could reach the synthesizer: the window is not opened and
        // what was queued for it is dropped, so a later start never sends it.
        m_queuedForStart = false;
        m_queuedForWindow = false;
        dropQueued();
        updateActive();
        tellNothingSent();
        return;
    }
    Transmitting = true;
    m_queuedForWindow = true;
    // The new window replaces the one a window-driven run in line belongs to.
    for (Run& run : m_runs)
        if (run.window)
            run.abandoned = true;
    if (m_window)
        m_window->ShowToTransmit(first, last, copy);
}

void DUMP_Class::Load_Transmit(std::int64_t first, std::int64_t last)
{
    if (m_sender.connected()) {
        Show_Transmit(first, last, true);
        return;
    }
    // The programs reach the bank as every off-line write does.
    start(true, false);
    if (m_messages)
        m_messages->message(
            "OFF-LINE: the loaded programs are in the bank; nothing was sent.\n\nNo MIDI output port to the "
            "synthesizer is open. Connect the synthesizer (MIDI > MIDI Setup), then send them with TRANSMIT.");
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
