#pragma once
// The open and save dialogs of raw sysex files (type 15, "Raw Sysex Data",
// ".syx"). Saving writes the whole bank mirror as 300 program dumps; loading
// reads a file whole and hands it on only for the library import, which
// takes nothing from it. No other type has a file type: such a command ends
// before any dialog.

#include <QString>

#include "files/FileServices.h"
#include "program/VX_Program.h"
#include "state/ProgramParts.h"

namespace vx {

class SaveFailureReporter;

inline constexpr int kRawSysexType = 15;
inline constexpr int kSubModeLoadSysex = 98;     // the two "Load Sysex File" commands
inline constexpr int kSubModeLibraryImport = 99; // load a sysex file into the library

class Files_Module {
public:
    Files_Module(ProgramParts app, FileDialogs* dialogs, SaveFailureReporter* failures);

    // The bytes of the last file read, or of the last save prepared.
    Block FILEMANData;
    // ".syx" once a type-15 dialog has been prepared.
    QString DefExt;
    // The suggested name before a dialog, the chosen path after it.
    QString FILEMANFileName;
    // "Load Raw Sysex Data" or "Save Raw Sysex Data As".
    QString FILEMANDialogTitle;

    // Runs the open dialog of the type and passes the file on by sub-mode.
    void F_LOAD(int type, const QString& name, int subMode);
    // Runs the save dialog of the type with the bank mirror's dumps. True when written.
    bool F_SAVE(int type, const QString& name);

    // Prepares and runs the dialog of a type (mode 1 open, 2 save); for saving
    // it writes FILEMANData to exactly the path the dialog confirmed (the
    // dialog gives a name typed without extension ".syx"). True when a file
    // was chosen and, for saving, written.
    bool SetFileDial(int type, int mode, const QString& name);

    // The library import's receiver: loading a sysex file into the library
    // leaves the library unchanged.
    static void LoadSysexFileToLibrary(const Block& data);

private:
    ProgramParts m_app;
    FileDialogs* m_dialogs;
    SaveFailureReporter* m_failures;
};

} // namespace vx
