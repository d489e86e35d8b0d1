#include "midi/ModuleNew.h"

#include "app/AppState.h"
#include "globals/GlobalParams.h"
#include "midi/Dump_req_Module.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

namespace vx {

namespace {
constexpr std::int64_t kPopupKind = 99;
constexpr std::int64_t kPopupCancelled = -99999;

bool isProgramParam(std::int64_t index)
{
    return index >= 0 && index < kProgramParamCount;
}
} // namespace

ModuleNew::ModuleNew(AppState& state, EngineViews& views, VX_MIDI_Module& midi,
                     Dump_req_Module& requests)
    : m_state(state), m_views(views), m_midi(midi), m_requests(requests)
{
}

void ModuleNew::SendCommandMessage(std::int64_t, std::int64_t command, std::int64_t, std::int64_t)
{
    CommandHost* host = m_views.commands;
    switch (command) {
    case 70:
        if (host)
            host->EditorsListMenu("Send");
        return;
    case 71:
        m_midi.Send_REQUEST(sysex::kReqCurrent, 0);
        return;
    case 99:
        return;   // "Banks": opens nothing
    case 104:
        m_requests.req_DUMP_toWRITE();
        return;
    case 106:
        if (host)
            host->EditorsListMenu("Global");
        return;
    case 200:
        if (host)
            host->EditorsListMenu("Piano");
        return;
    case 503:
    case 505:
    case 508:
    case 800:
        if (host)
            host->OpenByCode(command);
        return;
    case 776:
        if (m_views.editor)
            m_views.editor->LastChanged();
        return;
    default:
        if (command >= 1000 && command <= 1020 && m_views.editor)
            m_views.editor->ArrangeMe(command - 1000);
        return;
    }
}

void ModuleNew::SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value)
{
    if (!isProgramParam(index))
        return;
    if (kind == kPopupKind) {
        if (!m_views.popups)
            return;
        value = m_views.popups->Menu_Parameter(index);
        if (value <= kPopupCancelled)
            return;
    }
    Execute_Param_Send(index, value);
}

void ModuleNew::showParam(std::int64_t index, std::int64_t value)
{
    if (!isProgramParam(index))
        return;
    // The record follows every edit, so whatever reads it keeps the user's edits.
    m_state.editor.EVL_EDIT.storeParamValue(index, value);
    CurParNo = kProgramParams[static_cast<std::size_t>(index)].Group;
    if (m_views.editor)
        m_views.editor->SetParamChange(index, value);
}

void ModuleNew::Execute_Param_Send(std::int64_t index, std::int64_t value)
{
    if (!isProgramParam(index))
        return;
    showParam(index, value);
    if (m_state.editor.GONOT)
        return;
    m_midi.Send_Param(index, value);
    if (!m_state.editor.PAR_SYNC)
        return;
    const std::int64_t twin = twinOf(index);
    if (twin < 0 || m_state.editor.GONOT)
        return;
    showParam(twin, value);
    if (!m_state.editor.GONOT)
        m_midi.Send_Param(twin, value);
}

void ModuleNew::SendArpChange(std::int64_t step, std::int64_t mask, std::int64_t state)
{
    if (step < 0 || step > 7 || (state != 0 && state != 1) || mask < 0 || mask > 255)
        return;
    showParam(kStepsParam, mask);
    if (m_state.editor.GONOT)
        return;
    const ParamDescriptor& d = kProgramParams[kStepsParam];
    m_midi.Send_sysex(sysex::arpStep(d.mID, d.sID, step, state, m_state.synth.MIDI_CH));
}

void ModuleNew::SendGlobalChange(std::int64_t kind, std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= kGlobalEntryCount)
        return;
    if (kind == kPopupKind) {
        if (!m_views.popups)
            return;
        value = m_views.popups->Menu_Global(index);
        if (value <= kPopupCancelled)
            return;
    }
    if (m_state.windows.Win_Main == 1 && m_views.globals)
        m_views.globals->SetGlobalChange(index, value);
    if (m_state.editor.GONOT)
        return;
    m_midi.Send_GlobalParam(index, value);
}

std::int64_t ModuleNew::twinOf(std::int64_t index)
{
    if (index >= 16 && index <= 95)
        return index + 80;
    if (index >= 96 && index <= 175)
        return index - 80;
    return -1;
}

} // namespace vx
