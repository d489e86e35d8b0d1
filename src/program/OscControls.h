#pragma once
// The meaning and range of an oscillator's CTRL 1 and CTRL 2 controls, which
// follow the oscillator's type: the same byte is a pulse width for one type,
// a detune for another and unused for a third.
//
// A maximum is one of four values, and it fixes the control's range:
//   127  unsigned 0..127
//    63  signed -64..63 (the record byte holds a two's-complement value)
//    32  unsigned 0..32
//     0  only the value 0 is meaningful
// An empty caption means the control has no meaning for the type and is hidden.
//
// The CTRL 1 results depend on the model only through its last type (127 on
// the Vortalux, 138 on the Vortalux ARC), the microphone input "GAIN". The
// signed ranges (63) never depend on the model, so the codec's sign rule needs
// no model flag: see oscCtrlIsSigned.

#include <cstdint>
#include <span>
#include <string_view>

namespace vx {

namespace QXR_Zip {

// Any type value is accepted; values outside every band give "" and 0.
std::int64_t Osc_CNT1_max(std::int64_t type, bool arc);
std::string_view Osc_CNT1_cap(std::int64_t type, bool arc);
// CTRL 2 is the same on both models.
std::int64_t Osc_CNT2_max(std::int64_t type);
std::string_view Osc_CNT2_cap(std::int64_t type);

} // namespace QXR_Zip

// The range and caption a CTRL control takes for an oscillator type.
struct OscCtrlRange {
    std::int64_t Min = 0;       // -64 for the signed maximum 63, else 0
    std::int64_t Max = 0;       // 0, 32, 63 or 127
    std::string_view Caption;   // "" when the control means nothing for the type
    bool Visible = false;       // false exactly when Caption is empty
};

// ctrl is 1 or 2; any other number gives the empty range {0, 0, "", false}.
OscCtrlRange oscCtrlRange(int ctrl, std::int64_t type, bool arc);

// True when control ctrl (1 or 2) of an oscillator of this type holds a signed
// value (its maximum is 63): CTRL 1 of types 9-12 and 21-24, CTRL 2 of types
// 25-28. The same on both models.
bool oscCtrlIsSigned(int ctrl, std::int64_t type);

// For a parameter index: 1 or 2 for the CTRL 1 / CTRL 2 parameters of the six
// oscillators (31/32, 36/37, 41/42, 111/112, 116/117, 121/122), else 0.
int oscCtrlNumber(int paramIndex);

// The oscillator-type parameter that decides a CTRL parameter's range (type
// parameter = CTRL 1 - 3 = CTRL 2 - 4), or -1 when paramIndex is no CTRL.
int oscTypeParamOfCtrl(int paramIndex);

// The codec's sign rule for one record: true when paramIndex is a CTRL
// parameter and the oscillator type stored in this record gives that control
// the maximum 63. False for every other parameter, and for a record too short
// to hold the type byte.
bool oscCtrlParamIsSigned(int paramIndex, std::span<const std::uint8_t> record);

} // namespace vx
