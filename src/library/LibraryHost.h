#pragma once
// What the library asks of the program around it: its file in the settings
// folder, the document dialogs, the user, and the synthesizer. The program
// gives the library one at start-up (library/LibraryLink.h); tests give
// recording fakes. Without one, the library's file and transfer operations
// do nothing and answer false.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program/VX_Program.h"

namespace vx {

struct FileFilter;

class LibraryHost {
public:
    virtual ~LibraryHost() = default;

    // Files of the settings folder ------------------------------------------

    // True when the settings folder holds a file of that name.
    virtual bool settingsFileExists(std::string_view name) = 0;
    // Lends the file's whole content to `use` for the length of the call
    // (no copy of a large file is made); false, `use` not called, when the
    // file is missing, cannot be read or is longer than the read cap.
    virtual bool readSettingsFile(std::string_view name,
                                  const std::function<void(std::span<const std::uint8_t>)>& use) = 0;
    // Writes it whole and atomically; on failure the old file stays, the user
    // is told (naming the file) and false is answered.
    virtual bool writeSettingsFile(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
    // Renames a file that could not be loaded aside, so that no later save
    // replaces it; the user is told after start-up, with `consequence`.
    virtual void keepSettingsFileAside(std::string_view name, const std::string& consequence) = 0;

    // Documents -----------------------------------------------------------

    // The save dialog, then the bytes written to the chosen path (atomically;
    // a failure is told to the user, naming the file). False when cancelled
    // or failed.
    virtual bool saveDocument(std::span<const std::uint8_t> bytes, const std::string& title,
                              const FileFilter& filter, const std::string& suggestedName) = 0;
    // The open dialog, then the chosen file read whole. Nothing when the
    // dialog was cancelled; an empty block for an empty or unreadable file.
    // `chosenName` receives the file's name (for messages).
    virtual std::optional<Block> openDocument(const std::string& title, const FileFilter& filter,
                                              std::string& chosenName) = 0;

    // The user ------------------------------------------------------------

    virtual void message(const std::string& text) = 0;
    // True only for Yes.
    virtual bool askYesNo(const std::string& text) = 0;

    // The synthesizer -----------------------------------------------------

    // Sends the program as an edit-buffer dump, nothing else; the editor
    // takes it as the edit program only while live editing is on.
    virtual void audition(const VX_Program& program) = 0;
    // Sends the program as an edit-buffer dump and makes it the edit program:
    // the user's edit (a paste into the editor).
    virtual void sendToEdit(const VX_Program& program) = 0;
    // Bank programs 0-299 as the bank mirror holds them.
    virtual std::span<const VX_Program> bank() const = 0;
    // Writes the programs into the bank at the locations (pairwise, in
    // order) through the transmit queue: into the bank mirror at once, to the
    // synthesizer one program per acknowledgement, after any write still
    // waiting. True when anything was queued.
    virtual bool writeToBank(std::span<const std::int64_t> locations, std::span<const VX_Program> programs) = 0;
    // Asks the synthesizer for its edit buffer; the reply becomes the program
    // clipboard's only entry.
    virtual void requestEditBufferForCopy() = 0;
};

} // namespace vx
