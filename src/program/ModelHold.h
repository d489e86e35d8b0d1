#pragma once
// What a synthesizer model can hold. The two models share every parameter
// but the oscillator types: the Vortalux ends at type 127, the Vortalux ARC
// at 138. A program of one model played on the other is held to it: each
// oscillator type beyond the model's last becomes that last type, and the
// CTRL 1 / CTRL 2 values of an oscillator whose type so changed are brought
// inside the range the new type gives them on that model. Everything else,
// bytes of no parameter included, is kept, so a program the model already
// holds comes back byte for byte.
//
// Programs and parameter changes are held on their way to the synthesizer
// (VX_Program::Send_To_Edit and Send_To_Rom, the parameter sender), and the
// edit program on every way in (the engine's display of it, the parameter
// sender's display of one value) and at a model switch; the programs the
// user keeps on the computer keep their own values until they are sent.

#include <cstdint>
#include <span>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

// The 234 parameter values held to the model (arc: the Vortalux ARC). Fewer
// values come back as they are.
std::vector<std::int64_t> heldToModel(std::span<const std::int64_t> values, bool arc);

// The program held to the model, every other byte of its record kept; the
// program unchanged when it needs nothing or holds no whole record.
VX_Program heldToModel(const VX_Program& program, bool arc);

// The value a change of parameter `index` may carry to a synthesizer of the
// model: an oscillator type inside the model's types, every other value as
// it is.
std::int64_t heldParamValue(std::int64_t index, std::int64_t value, bool arc);

} // namespace vx
