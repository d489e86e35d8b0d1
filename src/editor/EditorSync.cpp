#include "editor/EditorSync.h"

#include "params/VX_Module.h"
#include "state/ProgramNumber.h"
#include "editor/EditACon.h"
#include "editor/EnvClass.h"
#include "editor/Group_Class.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"

namespace vx {

namespace {

// The six oscillators: type parameter and LEVEL parameter.
struct Oscillator {
    std::int64_t type;
    std::int64_t level;
};
constexpr Oscillator kOscillators[6] = {{28, 43}, {33, 44}, {38, 45}, {108, 123}, {113, 124}, {118, 125}};

std::int64_t levelOf(std::int64_t typeIndex)
{
    for (const Oscillator& o : kOscillators) {
        if (o.type == typeIndex)
            return o.level;
    }
    return -1;
}

// The envelope group and stage of an envelope parameter, or group -1.
struct EnvStage {
    std::int64_t group = -1;
    std::int64_t stage = 0;
};
EnvStage envStageOf(std::int64_t p)
{
    constexpr std::int64_t kFirst[4] = {58, 63, 138, 143};
    constexpr std::int64_t kGroup[4] = {2, 3, 14, 15};
    for (int k = 0; k < 4; ++k) {
        if (p >= kFirst[k] && p < kFirst[k] + 4)
            return {kGroup[k], p - kFirst[k]};
    }
    return {};
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

} // namespace

EditorSync::EditorSync(EditorParts state, Group_Class& common, EditACon& pages, DisplaySetter display)
    : m_state(state), m_common(common), m_pages(pages), m_display(std::move(display))
{
}

Group_Class* EditorSync::panelOf(std::int64_t group) const
{
    if (group == 0)
        return &m_common;
    return m_pages.ParGroupA(group);
}

void EditorSync::Display_Sound(const VX_Program& program)
{
    Set_Controls(program);

    VX_Program shown = program;
    if (m_display)
        m_display(trimmed(shown.Name()), shown.Category(m_state.synth.VX_ARC),
                  Declaration_Module::FormatPrg(m_state.editor.CUR_PRG));

    m_common.ZoneS_SetValue(0, m_state.VX.ParV[kSplitKeyParam].xValue, true);
    m_common.ParamS_SetValueS(true);
    for (std::int64_t n = 1; n <= EditACon::kGroups; ++n) {
        Group_Class* panel = m_pages.ParGroupA(n);
        if (panel && panel->isVisible)
            panel->ParamS_SetValueS(true);
    }
    for (const std::int64_t g : {2, 3, 14, 15}) {
        Group_Class* panel = m_pages.ParGroupA(g);
        if (panel && panel->isVisible)
            m_pages.setEnvelopes(g);
    }
}

void EditorSync::Set_Controls(const VX_Program& program)
{
    const std::vector<std::int64_t> P = program.VX_Decode();
    if (P.size() < static_cast<std::size_t>(kProgramParamCount))
        return; // no whole record: the controls keep what they show
    auto& parV = m_state.VX.ParV;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kProgramParamCount); ++i)
        parV[i].xValue = P[i];
    for (const Oscillator& o : kOscillators) {
        const auto t = static_cast<std::size_t>(o.type);
        Osc_Set_CNT(o.type, P[t], P[t + 3], P[t + 4]);
    }
}

void EditorSync::SetParamChange(std::int64_t p, std::int64_t v)
{
    if (p < 0 || p >= kProgramParamCount)
        return;
    auto& parV = m_state.VX.ParV;
    if (levelOf(p) >= 0)
        Osc_Set_CNT(p, v, parV[static_cast<std::size_t>(p + 3)].xValue, parV[static_cast<std::size_t>(p + 4)].xValue);
    const EnvStage env = envStageOf(p);
    if (env.group >= 0) {
        if (EnvClass* graph = m_pages.EnvA(env.group))
            graph->SetValue(env.stage, v);
    }
    QvzVirCont& c = parV[static_cast<std::size_t>(p)];
    c.setValue(v, false);
    Group_Class* panel = panelOf(c.Group);
    if (!panel)
        return;
    panel->Par_SetValue(p, v, false, true);
    if (c.Group == 0 && p == kSplitKeyParam)
        panel->ZoneS_SetValue(0, c.xValue, true);
}

void EditorSync::Osc_Set_CNT(std::int64_t typeIndex, std::int64_t type, std::int64_t ctrl1, std::int64_t ctrl2)
{
    const std::int64_t levelIndex = levelOf(typeIndex);
    if (levelIndex < 0)
        return;
    auto& parV = m_state.VX.ParV;
    auto at = [&](std::int64_t i) -> QvzVirCont& { return parV[static_cast<std::size_t>(i)]; };
    QvzVirCont& semitone = at(typeIndex + 1);
    QvzVirCont& tune = at(typeIndex + 2);
    QvzVirCont& c1 = at(typeIndex + 3);
    QvzVirCont& c2 = at(typeIndex + 4);
    QvzVirCont& level = at(levelIndex);
    Group_Class* panel = panelOf(level.Group);
    const bool arc = m_state.synth.VX_ARC;

    const OscCtrlRange r1 = oscCtrlRange(1, type, arc);
    const OscCtrlRange r2 = oscCtrlRange(2, type, arc);
    // The span a knob turns over (Range) stays as laid out.
    c1.Min = r1.Min;
    c1.Max = r1.Max;
    c1.Caption = std::string(r1.Caption);
    c2.Min = r2.Min;
    c2.Max = r2.Max;
    c2.Caption = std::string(r2.Caption);

    auto apply = [&](std::int64_t index, std::int64_t value) {
        if (panel)
            panel->Par_SetValue(index, value, false, false);
        else
            at(index).setValue(value, false);
    };

    if (type == 0) {
        semitone.Visible = false;
        tune.Visible = false;
        c1.Visible = false;
        c1.Caption.clear();
        c2.Visible = false;
        c2.Caption.clear();
    } else {
        semitone.Visible = true;
        tune.Visible = true;
        c1.Visible = r1.Visible;
        c2.Visible = r2.Visible;
        apply(typeIndex + 1, semitone.xValue);
        apply(typeIndex + 2, tune.xValue);
        apply(typeIndex + 3, ctrl1);
        apply(typeIndex + 4, ctrl2);
    }
    level.Visible = semitone.Visible;
    apply(levelIndex, level.xValue);
    apply(typeIndex + 1, semitone.xValue);
    apply(typeIndex + 2, tune.xValue);
    apply(typeIndex + 3, c1.xValue);
    if (panel)
        panel->reDraw(false);
}

} // namespace vx
