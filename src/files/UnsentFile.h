#pragma once
// The programs of a model's bank that the synthesizer lacks, kept beside the
// bank's data file from one run to the next: "vxunsent.ini" for the
// Vortalux, "vxunsent_arc.ini" for the Vortalux ARC. They are the programs
// the lists hold that the synthesizer was not sent or did not confirm (a
// write that passed its deadline, a quit before the writes in line ended, a
// transmit window closed before its run ended, a write made off-line).
//
// Plain text, one program a line as the lists number it ("001" to "300"),
// each line ended by LF (CR LF and CR are read too); an empty file names
// none. A file is taken whole or not at all: a line that is not three digits
// naming a program, more lines than the bank has programs, or a last line
// with no end (the file was cut) refuses it. Pure parsing and formatting:
// nothing here touches the disk.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "program/VX_Program.h"

namespace vx::QXR_FileL_Module {

// The locations (0-299) the file names, ascending, each once; nullopt when
// the file is refused.
std::optional<std::vector<std::int64_t>> parseUnsentPrograms(std::span<const std::uint8_t> bytes);

// The file naming the locations (0-299; any other is left out), ascending.
Block formatUnsentPrograms(std::span<const std::int64_t> locations);

} // namespace vx::QXR_FileL_Module
