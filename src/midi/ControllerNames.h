#pragma once
// Names of the 128 MIDI controllers, for showing a controller number to the
// user (the diagnostic windows list them).

#include <array>
#include <cstdint>
#include <string>

namespace vx {

using ControllerNameTable = std::array<std::string, 128>;

// Fills the table: the names of the common controllers, "CC# " and the number
// (at least two digits) for every other one.
void LoadCCLabels(ControllerNameTable& table);

// The start-up step that loads the label tables (today only the controllers').
void LoadLabels(ControllerNameTable& table);

} // namespace vx
