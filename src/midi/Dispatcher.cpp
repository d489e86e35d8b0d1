#include "midi/Dispatcher.h"

#include "state/AppState.h"
#include "base/Dialogs.h"
#include "midi/BankReceive.h"
#include "midi/ColClass.h"
#include "midi/Dump_req_Module.h"
#include "state/GonotGuard.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "program/ModelHold.h"
#include "program/QXR_Zip.h"
#include "program/VX_Program.h"

namespace vx {

namespace {
constexpr std::int64_t kParamChangeKind = 65;
} // namespace

Program_Module::Program_Module(AppState& state, EngineViews& views, VX_MIDI_Module& midi,
                               ColClass& queue, Dump_req_Module& requests, BankReceive& receive,
                               ApplyScheduler& scheduler)
    : m_state(state), m_views(views), m_midi(midi), m_queue(queue), m_requests(requests),
      m_receive(receive), m_scheduler(scheduler)
{
}

void Program_Module::MIDIExclRec(std::span<const std::uint8_t> message)
{
    GonotGuard guard(m_state.editor.GONOT);
    if (sysex::isIdentityReply(message)) {
        m_midi.DeviceInq(message);
        if (m_views.transmit)
            m_views.transmit->synthAnswered();
        return;
    }
    const auto function = sysex::functionByte(message);
    if (!function)
        return;   // another maker or model, or too short for a function byte
    switch (*function) {
    case sysex::kFuncProgramDump:
        ROM_Dump(message);
        break;
    case sysex::kFuncCurrentDump:
        m_state.engine.ON_LINE = true;
        Panel_Dump(message);
        break;
    case sysex::kFuncGlobalDump:
        m_state.engine.ON_LINE = true;
        if (m_state.windows.Win_MIDI_IO == 1 && m_views.midiSetup)
            m_views.midiSetup->SetOnLine();
        Global_Dump(message);
        break;
    case sysex::kFuncAck:
        if (m_state.windows.WriteSnd_Win && m_views.writeProgram)
            m_views.writeProgram->startCloseTimer();
        if (m_views.transmit && m_views.transmit->isActive())
            m_views.transmit->ExecuteMe();
        break;
    case sysex::kFuncParamChange:
        if (const auto r = sysex::parseParamChange(message)) {
            m_queue.Add(kParamChangeKind, r->id, r->subId, r->value);
            m_scheduler.paramChangesQueued();
        }
        break;
    default:
        break;
    }
}

void Program_Module::Panel_Dump(std::span<const std::uint8_t> message)
{
    VX_Program received;
    const bool whole = message.size() == sysex::kCurrentDumpSize && received.setSysexDat(message);
    // Changes received before it are the synthesizer's, and in it already.
    if (whole)
        m_scheduler.applyPending();
    // Whatever it holds, it answers the oldest request for the edit buffer.
    const std::uint64_t changes = m_state.editor.changeCount();
    const EditBufferRequests::Reply reply = m_state.engine.editBuffers.answered(changes);
    if (!whole)
        return;
    if (reply == EditBufferRequests::Reply::Older || reply == EditBufferRequests::Reply::MaybeLate) {
        // The edit buffer as it was before the editor's program last changed
        // (an edit, a pick, a program sent to it): the editor keeps the
        // user's program, and what waits for the synthesizer's program (the
        // activation's check, RECEIVE, WRITE's dialog) asks again; the answer
        // then holds the change.
        if (reply == EditBufferRequests::Reply::MaybeLate || !m_state.engine.editBuffers.askedSince(changes))
            m_requests.askAgain();
        return;
    }
    m_state.editor.EVL_EDIT.Data = std::move(received.Data);
    Display_Sound(m_state.editor.EVL_EDIT);
    m_requests.completePending();
}

void Program_Module::ROM_Dump(std::span<const std::uint8_t> message)
{
    if (m_receive.step(message))
        return;
    const auto number = sysex::programDumpNumber(message);
    if (!number || *number > kLastProgram)
        return;
    const std::int64_t n = *number;
    // Taken out first, whatever becomes of the dump: the request it answers
    // is answered.
    const PickRequests::Taken request = m_pickRequests.answered(n);
    // The synthesizer sent it before it stored a write of ours: the bank
    // mirror is ahead of it.
    if (m_views.transmit && !m_views.transmit->takesAnswer(n))
        return;
    VX_Program received;
    if (!received.setSysexDat(message))
        return;
    // A program change received before it is the synthesizer's own pick,
    // made after ours: applied first, it overtakes our request.
    m_scheduler.applyPending();
    const PickRequests::Answer answer = m_pickRequests.verdict(request, m_state.editor.editCount);
    if (answer == PickRequests::Answer::BankGone)
        return;
    if (answer == PickRequests::Answer::Overtaken) {
        // The synthesizer's copy, for the lists only: the user has edited
        // or picked since, and the editor keeps what the user made.
        m_state.bank.EVL_PROG[static_cast<std::size_t>(n)].Data = std::move(received.Data);
        UpdateBanks(false);
        return;
    }
    m_state.editor.EVL_EDIT.Data = received.Data;
    m_state.editor.CUR_PRG = n;
    m_state.bank.EVL_PROG[static_cast<std::size_t>(n)].Data = std::move(received.Data);
    UpdateBanks(false);
    // Its row selected and the lamps lit for its category: the program that
    // arrived, not the one the lists held.
    Highlight_program();
    Display_Sound(m_state.editor.EVL_EDIT);
}

void Program_Module::Global_Dump(std::span<const std::uint8_t> message)
{
    if (message.size() != sysex::kGlobalDumpSize || message.back() != 0xF7)
        return;
    const auto packed = message.subspan(7, QXR_Zip::kPackedGlobalSize);
    // A data byte with its top bit set is no packed data: the dump is damaged.
    for (const std::uint8_t b : packed)
        if (b >= 0x80)
            return;
    Block block = QXR_Zip::UnPackData_Glb(packed);
    if (block.empty())
        return;
    m_scheduler.applyPending();
    m_state.synth.GlobalObj = std::move(block);
    if (m_views.globals)
        m_views.globals->Display_Globals(m_state.synth.GlobalObj);
}

void Program_Module::Select_Program(std::int64_t n, bool sendOnly, bool request)
{
    if (n < 0 || n > kLastProgram)
        return;
    // The user's latest act on the program being edited, even while it
    // waits: an earlier pick's answer no longer lands in the editor.
    programShown();
    // A pick while bank writes are under way waits for their end: asked for
    // now, the synthesizer could answer with what the writes replace.
    if (request && !sendOnly && m_views.transmit && m_views.transmit->holdPick(n))
        return;
    const VX_Program& stored = m_state.bank.EVL_PROG[static_cast<std::size_t>(n)];
    if (sendOnly) {
        stored.Send_To_Edit(true, dumpRoute(m_state, m_midi), m_state.editor.EVL_EDIT, *this);
        return;
    }
    Show_Program(n);
    m_midi.Send_BNPR(n);
    // A program the lists hold and the synthesizer may lack (its write still
    // waiting for its acknowledgement, not confirmed, or made off-line; the
    // write dialog selects the program it has just written): selected there,
    // the synthesizer plays its own old program, and answers with it when
    // asked for its edit buffer. The lists' program goes to the edit buffer,
    // so what the editor shows is what sounds and what WRITE writes.
    if (m_views.transmit && m_views.transmit->holdsWrite(n))
        stored.Send_To_Edit(false, dumpRoute(m_state, m_midi), m_state.editor.EVL_EDIT, *this);
    if (request) {
        m_midi.Send_REQUEST(sysex::kReqProgram, n);
        if (m_midi.connected()) {
            m_pickRequests.asked(n, m_state.editor.editCount);
            if (m_views.transmit)
                m_views.transmit->programAsked(n);
        }
    }
}

void Program_Module::Show_Program(std::int64_t n)
{
    if (n < 0 || n > kLastProgram)
        return;
    programShown();
    m_state.editor.CUR_PRG = n;
    m_state.editor.EVL_EDIT.CopyFrom(m_state.bank.EVL_PROG[static_cast<std::size_t>(n)]);
    Display_Sound(m_state.editor.EVL_EDIT);
    Highlight_program();
}

void Program_Module::programShown()
{
    m_pickRequests.programShown();
    ++m_state.editor.shownCount;
}

void Program_Module::bankMirrorReplaced()
{
    m_pickRequests.bankReplaced();
    ++m_state.editor.shownCount;
}

void Program_Module::UpdateBanks(bool select)
{
    auto refresh = [&](ProgramListView* list) {
        if (!list)
            return;
        list->RefreshMe();
        if (select)
            list->setProgramListindex(m_state.editor.CUR_PRG);
    };
    refresh(m_views.editorList);
    if (m_state.windows.Win_Lib)
        refresh(m_views.bankManagerList);
}

void Program_Module::Highlight_program()
{
    if (m_state.editor.CUR_PRG < 0 || m_state.editor.CUR_PRG > kLastProgram)
        return;
    const std::int64_t category = m_state.bank.EVL_PROG[static_cast<std::size_t>(m_state.editor.CUR_PRG)].category();
    auto highlight = [&](ProgramListView* list) {
        if (!list)
            return;
        list->setProgramListindex(m_state.editor.CUR_PRG);
        list->selectVXCategory(category);
    };
    highlight(m_views.editorList);
    if (m_state.windows.Win_Lib)
        highlight(m_views.bankManagerList);
}

std::int64_t Program_Module::PopMenu(const std::vector<std::string>& items, std::int64_t x,
                                     std::int64_t y)
{
    return popUpTexts(m_views.popups, items, MenuPlace::screen(x, y));
}

void Program_Module::Display_Sound(const VX_Program& program)
{
    // Whatever became the edit program (a dump or program change received, a
    // bank program picked, a file, a model switch) is shown through here:
    // held to the model selected first, what the editor shows is what it
    // keeps, saves and sends. The bank mirror and the programs kept on the
    // computer keep what they hold until they are sent.
    VX_Program& edit = m_state.editor.EVL_EDIT;
    if (&program == &edit) {
        const VX_Program held = heldToModel(edit, m_state.synth.VX_ARC);
        if (held != edit)
            edit.SetData(held.GetData());
    }
    GonotGuard guard(m_state.editor.GONOT);
    if (m_views.editor)
        m_views.editor->Display_Sound(program);
}

} // namespace vx
