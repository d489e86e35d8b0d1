#include "generators/GeneratorRanges.h"

#include "params/OscTypes.h"
#include "program/OscControls.h"
#include "program/ParamCodec.h"

namespace vx {

void GeneratorRanges::Initialize_MinMax(bool arc)
{
    m_arc = arc;
    for (std::size_t i = 0; i < kProgramParams.size(); ++i) {
        p_Min[i] = kProgramParams[i].Min;
        p_Max[i] = kProgramParams[i].Max;
    }
    for (const int t : kOscTypeParams)
        p_Max[static_cast<std::size_t>(t)] = oscTypeMax(arc);
    for (std::size_t i = 0; i < kProgramNameLength; ++i) { // parameters 0-11: the name
        p_Min[i] = kNameCharMin;
        p_Max[i] = kNameCharMax;
    }
}

ValueRange GeneratorRanges::tableRange(std::int64_t i) const
{
    if (i < 0 || i >= kProgramParamCount)
        return {};
    const auto k = static_cast<std::size_t>(i);
    return {p_Min[k], p_Max[k]};
}

ValueRange GeneratorRanges::rangeIn(std::int64_t i, std::span<const std::int64_t> values) const
{
    if (i < 0 || i >= kProgramParamCount)
        return {};
    const int ctrl = oscCtrlNumber(static_cast<int>(i));
    const int typeParam = oscTypeParamOfCtrl(static_cast<int>(i));
    if (ctrl == 0 || typeParam < 0 || static_cast<std::size_t>(typeParam) >= values.size())
        return tableRange(i);
    const OscCtrlRange r = oscCtrlRange(ctrl, values[static_cast<std::size_t>(typeParam)], m_arc);
    return {r.Min, r.Max};
}

std::int64_t GeneratorRanges::keptValue(std::int64_t i, std::span<const std::int64_t> first,
                                        std::span<const std::int64_t> values) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= first.size())
        return 0;
    return rangeIn(i, values).clamp(first[static_cast<std::size_t>(i)]);
}

std::vector<std::int64_t> GeneratorRanges::heldToModel(std::span<const std::int64_t> values) const
{
    std::vector<std::int64_t> held(values.begin(), values.end());
    if (held.size() < static_cast<std::size_t>(kProgramParamCount))
        return held;
    for (const int t : kOscTypeParams)
        held[static_cast<std::size_t>(t)] = tableRange(t).clamp(held[static_cast<std::size_t>(t)]);
    for (const auto& ctrls : {kOscCtrl1Params, kOscCtrl2Params}) {
        for (const int c : ctrls) {
            const auto t = static_cast<std::size_t>(oscTypeParamOfCtrl(c));
            if (held[t] != values[t])
                held[static_cast<std::size_t>(c)] = rangeIn(c, held).clamp(values[static_cast<std::size_t>(c)]);
        }
    }
    return held;
}

VX_Program heldToModel(const VX_Program& program, const GeneratorRanges& ranges)
{
    if (!program.hasWholeRecord())
        return program;
    const std::vector<std::int64_t> values = program.VX_Decode();
    const std::vector<std::int64_t> held = ranges.heldToModel(values);
    VX_Program fitted = program;
    Block& record = fitted.Data.value();
    // Types first: a CTRL's bytes follow the sign rule of its oscillator's type.
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i] != values[i])
            ParamCodec::storeValue(record, static_cast<std::int64_t>(i), held[i]);
    return fitted;
}

} // namespace vx
