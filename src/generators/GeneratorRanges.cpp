#include "generators/GeneratorRanges.h"

#include "params/OscTypes.h"
#include "program/OscControls.h"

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

} // namespace vx
