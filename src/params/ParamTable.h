#pragma once
// The fixed facts of the 234 program parameters: group, caption, range, byte
// position in the 316-byte record and the two ids that address the parameter
// in parameter-change messages. Written once as constant data; the codec,
// the controls, the value texts and the message senders all read it.

#include <array>
#include <cstdint>
#include <string_view>

namespace vx {

inline constexpr int kProgramParamCount = 234;

struct ParamDescriptor {
    std::int64_t Group;       // group number 0-27
    std::string_view Caption; // long caption, exactly as the control shows it
    std::int64_t Min;         // lowest value, inclusive (below 0: stored as a signed byte)
    std::int64_t Max;         // highest value, inclusive
    std::int64_t Offset;      // byte in the record (low byte of a two-byte value)
    std::int64_t mID;         // section id in parameter-change messages
    std::int64_t sID;         // sub id within the section
};

extern const std::array<ParamDescriptor, kProgramParamCount> kProgramParams;

} // namespace vx
