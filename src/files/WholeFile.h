#pragma once
// Whole-file reads and writes for the program file commands. Reads are
// capped (files longer than 64 MiB are refused, see SettingsStore.h); writes
// are atomic: the new content goes to a temporary file that replaces the old
// file only when complete, so a failed save leaves the old file as it was.

#include <QString>

#include <optional>
#include <span>
#include <string>

#include "files/FileServices.h"
#include "program/VX_Program.h"

namespace vx {

struct WindowFlags;
class SaveFailureReporter;

namespace ZZZZZ {

// The whole file: empty when the path names no file or the file is empty;
// nothing when it cannot be read, is not a regular file or is too long.
// What interrupted saves of the file left beside it goes first.
std::optional<Block> Open_File(const QString& path);

// Writes the bytes as the whole file at exactly that path, atomically. False
// on any failure, the old file then untouched.
bool Save_File(const QString& path, std::span<const std::uint8_t> data);
// The same, for files the program writes on its own.
bool Save_Settings(const QString& path, std::span<const std::uint8_t> data);

// Asks the question box and leaves the pressed button in app.windows.OKSelect
// (0 Cancel, 1 OK, 2 No).
void MOKBox(WindowFlags& windows, MessageBoxes& box, const QString& text);

} // namespace ZZZZZ

namespace FileH {

// The chosen file's path, empty when cancelled. The open dialog gets the
// suggested name as it is, the save dialog gets it cleaned (checkFileName).
QString Dialog_Load(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                    const QString& suggested);
QString Dialog_Save(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                    const QString& suggested);
// The whole file; empty when it is missing, empty, unreadable or too long.
// What interrupted saves of the file left beside it goes first.
Block Load_Binary_File(const QString& path);
// The save dialog, then the bytes written to the chosen path (atomically); a
// failed write is told through the reporter (when there is one), naming the
// file. False when cancelled or failed.
bool Save_Document(FileDialogs& dialogs, SaveFailureReporter* failures, std::span<const std::uint8_t> bytes,
                   const QString& title, const FileFilter& filter, const QString& suggested);
// The open dialog, then the chosen file read whole: none when cancelled, an
// empty block for an empty or unreadable file. `chosenName` receives the
// file's name (for messages and names made from it).
std::optional<Block> Open_Document(FileDialogs& dialogs, const QString& title, const FileFilter& filter,
                                   std::string& chosenName);

} // namespace FileH

} // namespace vx
