#pragma once
// The template collections on disk: the four preference files of the
// settings folder, read at start-up and written at quit, and the load and
// save of collection files through the file dialogs.

#include <cstdint>

class QString;

namespace vx {

class File_Manager;
class SettingsStore;
class Templates_Module;

// Reads each kind's preference file into its (empty) collection. A missing
// or empty file is an empty collection, said nothing of. A file that exists
// but is refused is kept aside in the settings folder, so nothing written
// later replaces it, and the collection starts empty.
void PreLoad_Templates(Templates_Module& templates, SettingsStore& store);

// Writes the collection of every kind whose window was opened this run to its
// preference file, atomically: a failed write keeps the old file and is
// reported by the store. False when any write failed.
bool PreSave_Templates(const Templates_Module& templates, const SettingsStore& store);

// Asks for a collection file of the kind and appends its templates. A
// refused file adds nothing and says why; one without templates says
// "Nothing imported.". True when templates were added.
bool Load_Template_As(Templates_Module& templates, std::int64_t kind, File_Manager& files);

// Asks for a file name and writes the kind's collection there; a failed
// write leaves any old file as it was and is reported. True when written.
bool Save_Template_As(const Templates_Module& templates, std::int64_t kind, File_Manager& files,
                      const QString& suggestedName);

} // namespace vx
