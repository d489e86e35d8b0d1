#pragma once
// The bank mirror's life between runs: the application data file of each
// model ("thevorta.dat", "thevorta_arc.dat" in the settings folder) holds the
// tagged image of programs 001-300 (94,852 bytes, see TaggedData.h). A file
// whose "VortaluxData" section is not exactly 94,800 bytes (missing, empty,
// damaged, cut short) is passed over for the model's factory data.

#include <cstdint>
#include <span>

#include "program/ProgramServices.h"
#include "program/VX_Program.h"

namespace vx {


namespace QXR_FileL_Module {

// Where PreLoad_App took the programs from.
enum class BankSource { DataFile, Factory };

// Fills bank slots 0-299 from the data file's content, or from the factory
// data when the file's section is not exactly 300 records, then refreshes
// the bank views (selecting the current program). Every slot holds a program
// afterwards; a slot the factory data does not fill with a whole record holds
// an empty, invalid one.
BankSource PreLoad_App(std::span<VX_Program> bank, std::span<const std::uint8_t> data,
                       std::span<const std::uint8_t> factoryData, ProgramDisplay& display);

// Puts one new program into each slot 0-299: slot n gets the 316 bytes at
// 316 n of the section; a slot whose bytes the section does not hold
// completely gets an empty record. Load_Synth_Bank_Data then refreshes the
// bank views (selecting the current program).
void Load_Synth_Data(std::span<VX_Program> bank, std::span<const std::uint8_t> section);
void Load_Synth_Bank_Data(std::span<VX_Program> bank, std::span<const std::uint8_t> section,
                          ProgramDisplay& display);

// Loads a file's "VortaluxData" section into slots 0-299 when it holds
// exactly 300 records; otherwise changes nothing (false). Refreshes nothing.
bool Load_Synth_All(std::span<VX_Program> bank, std::span<const std::uint8_t> data);

// The data file's content for the bank: the tagged image of programs 0-299.
Block dataFileImage(std::span<const VX_Program> bank);

} // namespace QXR_FileL_Module
} // namespace vx
