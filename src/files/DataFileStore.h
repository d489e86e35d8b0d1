#pragma once
// The bank mirror and the application data file of the selected model in
// the settings folder: loaded when the editor's bank pane opens and on every
// model selection, saved at quit (and before the model is changed).

#include "files/AppDataFile.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"
#include "state/ProgramParts.h"
#include "state/SettingsStore.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vx {

class SettingsStore;

namespace QXR_FileL_Module {

// Reads the selected model's data file ("thevorta.dat" or
// "thevorta_arc.dat") and fills the bank mirror from it, or from the model's
// factory data (asked for only then) when the file is missing or unusable;
// then refreshes the bank views. A file that exists but cannot be loaded (no
// tags, a section of another length, longer than the read cap, unreadable)
// is kept aside by the store, with a notice for the user, so the save at
// quit never replaces it.
BankSource PreLoad_App(ProgramParts app, SettingsStore& store, const FactorySource& factory,
                       ProgramDisplay& display);

// Writes the bank mirror into the selected model's data file (94,852 bytes),
// atomically, creating the settings folder when missing. On failure the old
// file stays, the store's reporter is told, and false is returned. A mirror
// that does not hold all 300 whole records (never loaded) is not written, so
// it cannot replace the user's file with empty programs; false then, with
// nothing reported.
bool PreSave_App(ProgramParts app, const SettingsStore& store);

// The locations of the model's bank the synthesizer lacks, as its unsent
// file ("vxunsent.ini" or "vxunsent_arc.ini") names them; none when the file
// is missing. A file that exists but is refused (files/UnsentFile.h) names
// none and is kept aside by the store, with a notice for the user, so no
// save replaces it; the bank is loaded all the same.
std::vector<std::int64_t> PreLoad_Unsent(bool arc, SettingsStore& store);

// Writes the model's unsent file naming the locations, atomically. With no
// location to name and no file there, nothing is written (true). On failure
// the old file stays, the store's reporter is told as `telling` says, and
// false is returned.
bool PreSave_Unsent(bool arc, std::span<const std::int64_t> locations, const SettingsStore& store,
                    const SaveTelling& telling = {});

} // namespace QXR_FileL_Module
} // namespace vx
