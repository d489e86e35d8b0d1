#include "generators/MorphFun.h"

#include "program/ParamCodec.h"

namespace vx {

std::vector<std::int64_t> morphStepValues(std::span<const std::int64_t> a, std::span<const std::int64_t> b,
                                          const std::array<bool, kProgramParamCount>& kept,
                                          const GeneratorRanges& ranges, int s)
{
    if (a.size() < ParamCodec::kValueCount || b.size() < ParamCodec::kValueCount || s < 0
        || s >= kMorphStepCount)
        return {};
    const double q = static_cast<double>(s) / 100.0;
    std::vector<std::int64_t> v(a.begin(), a.begin() + ParamCodec::kValueCount);
    for (std::size_t i = 0; i < ParamCodec::kValueCount; ++i) {
        if (kept[i]) {
            v[i] = ranges.keptValue(static_cast<std::int64_t>(i), a, v);
            continue;
        }
        const double d = static_cast<double>(b[i] - a[i]);
        const auto raw = static_cast<std::int64_t>(static_cast<double>(a[i]) + d * q);
        v[i] = ranges.rangeIn(static_cast<std::int64_t>(i), v).clamp(raw);
    }
    return v;
}

std::vector<VX_Program> MorphFun(const VX_Program& a, const VX_Program& b,
                                 const std::array<bool, kProgramParamCount>& kept,
                                 const GeneratorRanges& ranges)
{
    if (!a.hasWholeRecord() || !b.hasWholeRecord())
        return {};
    const std::vector<std::int64_t> av = a.VX_Decode();
    const std::vector<std::int64_t> bv = b.VX_Decode();
    std::vector<VX_Program> steps(kMorphStepCount);
    for (int s = 0; s < kMorphStepCount; ++s)
        steps[static_cast<std::size_t>(s)].Data = ParamCodec::encodeValues(morphStepValues(av, bv, kept, ranges, s));
    return steps;
}

} // namespace vx
