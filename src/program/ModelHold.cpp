#include "program/ModelHold.h"

#include <algorithm>

#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"
#include "program/ParamCodec.h"

namespace vx {

namespace {

// The maximum applied first, then the minimum: a range whose minimum lies
// above its maximum gives the minimum.
std::int64_t clampTo(std::int64_t v, std::int64_t min, std::int64_t max)
{
    return std::max(std::min(v, max), min);
}

bool isOscType(std::int64_t index)
{
    return std::find(kOscTypeParams.begin(), kOscTypeParams.end(), index) != kOscTypeParams.end();
}

} // namespace

std::vector<std::int64_t> heldToModel(std::span<const std::int64_t> values, bool arc)
{
    std::vector<std::int64_t> held(values.begin(), values.end());
    if (held.size() < static_cast<std::size_t>(kProgramParamCount))
        return held;
    for (const int t : kOscTypeParams)
        held[static_cast<std::size_t>(t)] = heldParamValue(t, held[static_cast<std::size_t>(t)], arc);
    for (const auto& ctrls : {kOscCtrl1Params, kOscCtrl2Params}) {
        for (const int c : ctrls) {
            const auto t = static_cast<std::size_t>(oscTypeParamOfCtrl(c));
            if (held[t] == values[t])
                continue;
            const OscCtrlRange r = oscCtrlRange(oscCtrlNumber(c), held[t], arc);
            held[static_cast<std::size_t>(c)] = clampTo(values[static_cast<std::size_t>(c)], r.Min, r.Max);
        }
    }
    return held;
}

VX_Program heldToModel(const VX_Program& program, bool arc)
{
    if (!program.hasWholeRecord())
        return program;
    const std::vector<std::int64_t> values = program.VX_Decode();
    const std::vector<std::int64_t> held = heldToModel(values, arc);
    if (held == values)
        return program;
    VX_Program fitted = program;
    // Types first: a CTRL's bytes follow the sign rule of its oscillator's type.
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i] != values[i])
            ParamCodec::storeValue(*fitted.Data, static_cast<std::int64_t>(i), held[i]);
    return fitted;
}

std::int64_t heldParamValue(std::int64_t index, std::int64_t value, bool arc)
{
    if (!isOscType(index))
        return value;
    return clampTo(value, kProgramParams[static_cast<std::size_t>(index)].Min, oscTypeMax(arc));
}

} // namespace vx
