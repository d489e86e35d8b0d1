#include "params/VX_Module.h"

#include <utility>

#include "params/ControlLayout.h"
#include "params/GroupRects.h"
#include "params/ValueTexts.h"

namespace vx {

namespace {

// The vocoder band levels keep descriptor and layout but show no control.
constexpr int kFirstHiddenBand = kFirstVocoderBandParam;
constexpr int kLastHiddenBand = kLastVocoderBandParam;

} // namespace

VX_Module::VX_Module()
    : m_services(std::make_unique<ControlServices>())
{
    ParV.assign(kParSlots, QvzVirCont(m_services.get()));
}

void VX_Module::Construct_Parameters()
{
    ParV.assign(kParSlots, QvzVirCont(m_services.get()));

    for (int g = 0; g < kGroupCount; ++g) {
        GrpName[static_cast<std::size_t>(g)] = std::string(vx::GrpName[static_cast<std::size_t>(g)]);
        GrpNameS[static_cast<std::size_t>(g)] = std::string(vx::GrpNameS[static_cast<std::size_t>(g)]);
    }

    Construct_Par_Property();
    for (int i = 0; i < kProgramParamCount; ++i)
        ParV[static_cast<std::size_t>(i)].xIndex = i;
    Construct_Controls();
    for (int i = kFirstHiddenBand; i <= kLastHiddenBand; ++i)
        ParV[static_cast<std::size_t>(i)].Visible = false;
    SetGroup_LTWH();
    GetParameterCaptions();
    Construct_GlbParam();
}

void VX_Module::Construct_Par_Property()
{
    for (std::size_t i = 0; i < kProgramParams.size() && i < ParV.size(); ++i) {
        const ParamDescriptor& d = kProgramParams[i];
        ParV[i].Set_Parameters(d.Group, std::string(d.Caption), d.Min, d.Max, d.Offset, d.mID, d.sID);
    }
}

void VX_Module::Construct_Controls()
{
    vx::Construct_Controls(std::span<QvzVirCont>(ParV));
}

void VX_Module::SetGroup_LTWH()
{
    vx::SetGroup_LTWH(Grp_L, Grp_T, Grp_W, Grp_H);
}

void VX_Module::GetParameterCaptions()
{
    vx::GetParameterCaptions(ParCaption);
}

void VX_Module::Construct_GlbParam()
{
    vx::Construct_GlbParam(GlbV, GrpGlbName, m_services.get());
}

void VX_Module::setProgramNameSource(const ProgramNameSource* names)
{
    m_services->programNames = names;
}

std::string VX_Module::SndValDes(std::int64_t kind, std::int64_t value) const
{
    return ValueTexts::SndValDes(kind, value, m_services->isArc());
}

void VX_Module::pushParam(std::int64_t index, std::int64_t value)
{
    if (QvzVirCont* c = control(index))
        c->setValue(value, true);
}

std::vector<std::int64_t> VX_Module::shownValues() const
{
    std::vector<std::int64_t> values;
    for (std::int64_t i = 0; i < kProgramParamCount && static_cast<std::size_t>(i) < ParV.size(); ++i)
        values.push_back(ParV[static_cast<std::size_t>(i)].xValue);
    return values;
}

QvzVirCont* VX_Module::control(std::int64_t index)
{
    return const_cast<QvzVirCont*>(std::as_const(*this).control(index));
}

const QvzVirCont* VX_Module::control(std::int64_t index) const
{
    if (index < 0 || index >= kProgramParamCount || static_cast<std::size_t>(index) >= ParV.size())
        return nullptr;
    return &ParV[static_cast<std::size_t>(index)];
}

void VX_Module::bindState(const bool* arc, std::span<const std::int64_t> prefControl)
{
    m_services->arc = arc;
    m_services->prefControl = prefControl;
}

} // namespace vx
