#include "midi/BankReceive.h"

#include "state/AppState.h"
#include "base/Dialogs.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"

#include <algorithm>

namespace vx {

namespace {

constexpr std::int64_t kUserBankFirst = 200;

// A whole numbered program dump: its exact length, F7 last and nothing but
// data bytes between F0 and F7. The header was checked by the dispatcher.
bool wellFormed(std::span<const std::uint8_t> dump)
{
    if (dump.size() != sysex::kProgramDumpSize || dump.front() != 0xF0 || dump.back() != 0xF7)
        return false;
    const auto inner = dump.subspan(1, dump.size() - 2);
    return std::all_of(inner.begin(), inner.end(), [](std::uint8_t b) { return b < 0x80; });
}

} // namespace

BankReceive::BankReceive(AppState& state, EngineViews& views, VX_MIDI_Module& midi, ProgramDisplay& display)
    : m_state(state), m_views(views), m_midi(midi), m_display(display)
{
}

void BankReceive::choose(std::int64_t kind)
{
    m_waiting = false;
    m_state.windows.Receive_ON = false;
    m_state.engine.Receive_TYPE = (kind == kReceiveAll || kind == kReceiveUser) ? kind : 0;
}

bool BankReceive::start()
{
    const std::int64_t first = kind() == kReceiveAll ? 0 : kUserBankFirst;
    if (count() == 0)
        return false;
    BankReceiveView* view = m_views.bankReceive;
    if (m_views.transmit && m_views.transmit->isWriting()) {
        m_waiting = true;
        m_state.windows.Receive_ON = false;
        if (view)
            view->setStatus("Waiting for the writes to the synthesizer to end");
        return true;
    }
    m_waiting = false;
    if (!m_midi.connected()) {
        // Nothing could be asked for, so nothing would ever come.
        endOffLine();
        return true;
    }
    if (view)
        view->setStatus("Check MIDI Communication");
    m_state.windows.Receive_ON = true;
    if (view) {
        view->setMaximum(count());
        view->setStatus("Requesting Program Data");
    }
    m_first = first;
    m_midi.Send_REQUEST(sysex::kReqProgram, first);
    return true;
}

bool BankReceive::start(std::int64_t kind)
{
    choose(kind);
    return start();
}

bool BankReceive::step(std::span<const std::uint8_t> dump)
{
    if (!isRunning())
        return false;
    const auto number = sysex::programDumpNumber(dump);
    if (!wellFormed(dump) || !number || *number > kLastProgram)
        return true;
    const std::int64_t n = *number;
    // Before the first program asked for has come, another one is the
    // answer to a request made before the receive began (a pick carried out
    // as the writes ended): an ordinary program dump. Taken as a step it
    // would start a second chain of requests beside ours.
    if (m_first >= 0 && n != m_first)
        return false;
    m_first = -1;
    if (!m_state.bank.EVL_PROG[static_cast<std::size_t>(n)].setSysexDat(dump))
        return true;
    // The lists now hold what the synthesizer holds there.
    if (m_views.transmit)
        m_views.transmit->replacedBySynth(n);

    m_display.UpdateBanks(true);
    BankReceiveView* view = m_views.bankReceive;
    if (view)
        view->setProgress(kind() == kReceiveUser ? n - (kUserBankFirst - 1) : n + 1);
    if (n >= kLastProgram) {
        finish();
        return true;
    }
    if (view)
        view->setStatus("Receiving Program Data : " + std::to_string(n + 1));
    m_midi.Send_REQUEST(sysex::kReqProgram, n + 1);
    return true;
}

void BankReceive::writesEnded()
{
    if (m_waiting)
        start();
}

void BankReceive::finish()
{
    BankReceiveView* view = m_views.bankReceive;
    if (view)
        view->setStatus("Program Data Received.");
    cancel();
    // Closing the window cancels too; by then there is nothing left to end.
    if (view)
        view->closeWindow();
}

void BankReceive::endOffLine()
{
    BankReceiveView* view = m_views.bankReceive;
    cancel();
    if (view)
        view->closeWindow();
    // Last: the message may run a nested event loop.
    if (m_views.messages)
        m_views.messages->message(
            "OFF-LINE: nothing was received.\n\nNo MIDI output port to the synthesizer is open. Connect the "
            "synthesizer (MIDI > MIDI Setup), then receive again.");
}

void BankReceive::cancel()
{
    m_waiting = false;
    m_state.windows.Receive_ON = false;
    m_state.engine.Receive_TYPE = 0;
}

bool BankReceive::isRunning() const
{
    return m_state.windows.Receive_ON && count() != 0;
}

std::int64_t BankReceive::kind() const
{
    return m_state.engine.Receive_TYPE;
}

std::int64_t BankReceive::count() const
{
    if (kind() == kReceiveAll)
        return kBankProgramCount;
    if (kind() == kReceiveUser)
        return kBankProgramCount - kUserBankFirst;
    return 0;
}

std::string BankReceive::caption() const
{
    if (kind() == kReceiveAll)
        return "Receive All Data";
    if (kind() == kReceiveUser)
        return "Receive User Data";
    return {};
}

} // namespace vx
