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

// Group names, indexed by group number. 0 COMMON, 1-12 timbre A (AMP ... VIRTUAL
// PARAM), 13-24 the same for timbre B (group + 12), 25 EFFECT, 26 ARPEGGIO,
// 27 VOCODER. The arrays run to 30; entries 28-30 are empty.
inline constexpr int kGroupCount = 28;
inline constexpr int kGroupNameSlots = 31;
extern const std::array<std::string_view, kGroupNameSlots> GrpName;
// Short names for narrow places: "OSC 3 " keeps its trailing blank.
extern const std::array<std::string_view, kGroupNameSlots> GrpNameS;

// A timbre B parameter is its timbre A twin (16-95) plus this.
inline constexpr int kTimbreTwinDistance = 80;

// Parameters with a layout of their own.
inline constexpr int kCategoryParam = 12;
inline constexpr int kSplitKeyParam = 15;          // note 0..127: the key picker and the keyboard zones show it
inline constexpr int kFirstVocoderBandParam = 201; // 201-216: two bytes, 0..32767
inline constexpr int kLastVocoderBandParam = 216;
inline constexpr int kTempoParam = 221;            // two bytes, 20..300
inline constexpr int kLastStepParam = 230;         // 1..8: steps the grid shows
inline constexpr int kStepsParam = 232;            // step 1 = bit 7 ... step 8 = bit 0
inline constexpr int kKeyResponseParam = 233;

// The six oscillators: type, CTRL 1 and CTRL 2 parameters of OSC 1-3 of
// timbre A, then of timbre B, in the same order in each array.
inline constexpr std::array<int, 6> kOscTypeParams{28, 33, 38, 108, 113, 118};
inline constexpr std::array<int, 6> kOscCtrl1Params{31, 36, 41, 111, 116, 121};
inline constexpr std::array<int, 6> kOscCtrl2Params{32, 37, 42, 112, 117, 122};

// True for the seventeen values stored in two bytes (low byte at Offset,
// high byte at Offset + 1): the vocoder bands and TEMPO.
constexpr bool isTwoByteParam(int index)
{
    return (index >= kFirstVocoderBandParam && index <= kLastVocoderBandParam) || index == kTempoParam;
}

// The oscillator slot 0-5 (in kOscTypeParams order) whose type decides the
// range of this CTRL 1 / CTRL 2 parameter, or -1 for any other parameter.
constexpr int oscSlotOfCtrlParam(int index)
{
    for (int k = 0; k < 6; ++k) {
        if (kOscCtrl1Params[static_cast<std::size_t>(k)] == index
            || kOscCtrl2Params[static_cast<std::size_t>(k)] == index)
            return k;
    }
    return -1;
}

// The parameter index addressed by a parameter-change message's section id
// and sub id: the first entry, in index order, with that pair; -1 when none.
std::int64_t Get_Param_Index(std::int64_t mID, std::int64_t sID);

} // namespace vx
