#pragma once
// Where every program parameter's control sits in its group panel, what kind
// of control it is, which value-text kind it shows and who prints its caption.
// One fixed table, the same for both synthesizer models.

#include <array>
#include <cstdint>
#include <span>

#include "params/ParamTable.h"

namespace vx {

class QvzVirCont;

struct ControlLayoutRow {
    std::int64_t Left;    // pixels from the panel's left edge
    std::int64_t Top;     // pixels from the panel's top edge
    std::int64_t Width;   // 0: the control has no picture and is never drawn
    std::int64_t Height;
    std::int64_t CntType; // control kind (QvzVirCont::k...)
    std::int64_t Param;   // value-text kind
    bool NoCap;           // true: the panel prints the short caption under the control
};

// Row i is the control of program parameter i (0-233).
extern const std::array<ControlLayoutRow, kProgramParamCount> kControlLayout;

// Lays out the controls of parameters 0-233 (Set_Controls with their rows).
// The descriptors must be set first: a knob takes its range from Min and Max.
// A shorter span lays out the entries it has.
void Construct_Controls(std::span<QvzVirCont> parV);

} // namespace vx
