#include "midi/ModuleNew.h"

#include <optional>

#include "state/AppState.h"
#include "globals/GlobalParams.h"
#include "midi/Dump_req_Module.h"
#include "midi/EngineViews.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "params/Codes.h"
#include "params/ParamTable.h"
#include "params/ValueMenu.h"
#include "program/ModelHold.h"
#include "program/VX_Program.h"

namespace vx {

namespace {
// Without a chooser window an oscillator-type pop-up shows nothing.
class NoOscTypeChooser final : public OscTypeChooser {
public:
    void ShowMe(std::int64_t) override {}
};

bool isProgramParam(std::int64_t index)
{
    return index >= 0 && index < kProgramParamCount;
}

// The value a change of this kind carries: the value given, or for
// ChangeKind::kAskTheList the one chosen in the pop-up `ask` opens; nothing
// when the pop-up cannot open or was closed without a choice.
template <typename Ask>
std::optional<std::int64_t> valueOfChange(std::int64_t kind, std::int64_t value, PopupMenus* popups, Ask ask)
{
    if (kind != ChangeKind::kAskTheList)
        return value;
    if (!popups)
        return std::nullopt;
    const std::int64_t chosen = ask(*popups);
    if (chosen <= kMenuNoChoice)
        return std::nullopt;
    return chosen;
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
    case CommandCode::kSend:
        if (host)
            host->EditorsListMenu("Send");
        return;
    case CommandCode::kReceive:
        m_midi.Send_REQUEST(sysex::kReqCurrent, 0);
        return;
    case CommandCode::kBanks:
        return;   // opens nothing
    case CommandCode::kWrite:
        m_requests.req_DUMP_toWRITE();
        return;
    case CommandCode::kGlobal:
        if (host)
            host->EditorsListMenu("Global");
        return;
    case CommandCode::kPiano:
        if (host)
            host->EditorsListMenu("Piano");
        return;
    case CommandCode::kProgramGenetics:
    case CommandCode::kMorpher:
    case CommandCode::kPhantomBanks:
    case CommandCode::kAddSnapshot:
        if (host)
            host->OpenByCode(command);
        return;
    case CommandCode::kLastChanged:
        if (m_views.editor)
            m_views.editor->LastChanged();
        return;
    default:
        if (CommandCode::isPage(command) && m_views.editor)
            m_views.editor->ArrangeMe(command - CommandCode::kFirstPage);
        return;
    }
}

void ModuleNew::SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value)
{
    if (!isProgramParam(index))
        return;
    const auto chosen = valueOfChange(kind, value, m_views.popups, [&](PopupMenus& popups) {
        if (static_cast<std::size_t>(index) >= m_state.VX.ParV.size())
            return kMenuNoChoice;
        const QvzVirCont& control = m_state.VX.ParV[static_cast<std::size_t>(index)];
        NoOscTypeChooser noChooser;
        return Ult5Module::Menu_Parameter(index, 0, 0, ValueMenuParam{control.Min, control.Max, control.Param},
                                          m_state.synth.VX_ARC, popups,
                                          m_views.oscChooser ? *m_views.oscChooser : noChooser);
    });
    if (chosen)
        Execute_Param_Send(index, *chosen);
}

std::int64_t ModuleNew::showParam(std::int64_t index, std::int64_t value)
{
    if (!isProgramParam(index))
        return value;
    // Every value of the edit program comes in here, the user's and the
    // synthesizer's: held to the model selected, what the editor shows is
    // what it keeps, saves and sends.
    value = heldParamValue(index, value, m_state.synth.VX_ARC);
    // The record follows every edit, so whatever reads it keeps the user's edits.
    m_state.editor.EVL_EDIT.storeParamValue(index, value);
    CurParNo = kProgramParams[static_cast<std::size_t>(index)].Group;
    if (m_views.editor)
        m_views.editor->SetParamChange(index, value);
    return value;
}

void ModuleNew::Execute_Param_Send(std::int64_t index, std::int64_t value)
{
    if (!isProgramParam(index))
        return;
    value = showAndSend(index, value);
    if (m_state.editor.GONOT || !m_state.editor.PAR_SYNC)
        return;
    const std::int64_t twin = twinOf(index);
    if (twin < 0 || m_state.editor.GONOT)
        return;
    showParam(twin, value);
    if (!m_state.editor.GONOT)
        m_midi.Send_Param(twin, value);
}

void ModuleNew::sendWithoutTwin(std::int64_t index, std::int64_t value)
{
    if (isProgramParam(index))
        showAndSend(index, value);
}

std::int64_t ModuleNew::showAndSend(std::int64_t index, std::int64_t value)
{
    value = showParam(index, value);
    if (m_state.editor.GONOT)
        return value;
    ++m_state.editor.editCount;
    m_midi.Send_Param(index, value);
    return value;
}

void ModuleNew::SendArpChange(std::int64_t step, std::int64_t mask, std::int64_t state)
{
    if (step < 0 || step > 7 || (state != 0 && state != 1) || mask < 0 || mask > 255)
        return;
    showParam(kStepsParam, mask);
    if (m_state.editor.GONOT)
        return;
    ++m_state.editor.editCount;
    const ParamDescriptor& d = kProgramParams[kStepsParam];
    m_midi.Send_sysex(sysex::arpStep(d.mID, d.sID, step, state, m_state.synth.MIDI_CH));
}

void ModuleNew::SendGlobalChange(std::int64_t kind, std::int64_t index, std::int64_t value)
{
    if (index < 0 || index >= kGlobalEntryCount)
        return;
    const auto chosen = valueOfChange(kind, value, m_views.popups, [&](PopupMenus& popups) {
        return Ult5Module::Menu_Global(index, 0, m_state.VX.GlbV, popups);
    });
    if (!chosen)
        return;
    value = *chosen;
    // The block follows every change, as the synthesizer holds it (a signed
    // value in the byte's two's complement).
    if (index < static_cast<std::int64_t>(m_state.synth.GlobalObj.size()))
        m_state.synth.GlobalObj[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value & 0xFF);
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
