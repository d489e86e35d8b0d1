#pragma once
// What the phantom-bank store asks of the program around it: the settings
// folder and documents, the user, the synthesizer, the edit program and the
// genetics' kept children. The program gives one at start-up
// (phantom/PhantomLink.h); tests give recording fakes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "program/VX_Program.h"

namespace vx {

struct FileFilter;

class PhantomHost {
public:
    virtual ~PhantomHost() = default;

    // Files -------------------------------------------------------------------

    // The settings file of that name, whole; none when missing or unreadable.
    virtual std::optional<Block> readSettingsFile(const std::string& name) = 0;
    // Writes it whole and atomically; on failure the old file stays, the user
    // is told (naming the file) and false is answered.
    virtual bool writeSettingsFile(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    // Renames a settings file that could not be loaded aside, so that the
    // save at quit does not replace it; the user is told after start-up.
    virtual void keepSettingsFileAside(const std::string& name, const std::string& consequence) = 0;
    // The save dialog, then the bytes written atomically to the chosen path
    // (a failure told, naming the file). False when cancelled or failed.
    virtual bool saveDocument(std::span<const std::uint8_t> bytes, const std::string& title,
                              const FileFilter& filter, const std::string& suggestedName) = 0;
    // The open dialog, then the chosen file read whole; none when cancelled,
    // an empty block for an unreadable file. `chosenName` receives the file's
    // name with its extension.
    virtual std::optional<Block> openDocument(const std::string& title, const FileFilter& filter,
                                              std::string& chosenName) = 0;

    // The user ----------------------------------------------------------------

    virtual MessageBoxes* messages() = 0;
    virtual PopupMenus* popups() = 0;
    // A short status line of the phantom window ("Sent: " name).
    virtual void status(const std::string&) {}

    // The synthesizer and the editor -----------------------------------------

    // The first model's factory data, for the initial program.
    virtual FactorySource initialProgramSource() = 0;
    // The whole text of a resource file (Resources' accessors); empty when missing.
    virtual const Block& resource(const std::string& fileName) = 0;
    // The MIDI channel messages carry (0-15).
    virtual std::int64_t channel() const = 0;
    // Sends the program as an edit-buffer dump; the editor follows while live editing is on.
    virtual void audition(const VX_Program& program) = 0;
    // Sends it as an edit-buffer dump, makes it the edit program, shows the
    // editor on its program page and brings it to the front.
    virtual void sendToEditAndShow(const VX_Program& program) = 0;
    // The edit program (its record takes the name and category stored).
    virtual VX_Program* editProgram() = 0;
    // Asks the synthesizer for its edit buffer; the reply is stored through
    // EXE_AddCurrentProg(name, category, true).
    virtual void requestEditBufferForPhantom() = 0;
    // Bank programs 0-299 as the bank mirror holds them.
    virtual std::span<const VX_Program> bank() const = 0;
    // Queues the 100 programs for program numbers first .. first + 99 on the
    // shared transmit queue and opens the transmit window; its Start writes
    // them into the bank mirror and sends them one per acknowledgement.
    virtual bool transmitBank(std::span<const VX_Program> programs, std::int64_t first) = 0;
    // The genetics' kept children ("Top Offspring"), in row order; none
    // while the genetics window is not open.
    virtual std::optional<std::vector<VX_Program>> topOffspring() = 0;
};

} // namespace vx
