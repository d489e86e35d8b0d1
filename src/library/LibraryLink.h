#pragma once
// The program's side of the library: its file in the settings folder, the
// document dialogs, the user's questions and the synthesizer, as the library
// asks for them (LibraryHost). Made at the library's place in start-up.

#include <optional>
#include <functional>

#include "library/LibraryHost.h"
#include "lists/BankWrites.h"
#include "state/ProgramParts.h"
#include "program/ProgramServices.h"

namespace vx {

struct ListsState;
class DUMP_Class;
class Dump_req_Module;
class FileDialogs;
class MessageBoxes;
class ProgramDisplay;
class SaveFailureReporter;
class SettingsStore;
class SysexSender;

struct LibraryLinkServices : ProgramOutput {
    std::optional<ProgramParts> program;
    ListsState* lists = nullptr;
    SettingsStore* store = nullptr;
    FileDialogs* dialogs = nullptr;
    SaveFailureReporter* failures = nullptr;
    MessageBoxes* messages = nullptr;
    Dump_req_Module* requests = nullptr;
    // The transmit queue, asked for at each write.
    std::function<DUMP_Class*()> queue;
};

class LibraryLink final : public LibraryHost {
public:
    explicit LibraryLink(LibraryLinkServices services) : m_services(std::move(services)) {}

    bool settingsFileExists(std::string_view name) override;
    bool readSettingsFile(std::string_view name,
                          const std::function<void(std::span<const std::uint8_t>)>& use) override;
    bool writeSettingsFile(std::string_view name, std::span<const std::uint8_t> bytes) override;
    void keepSettingsFileAside(std::string_view name, const std::string& consequence) override;
    bool saveDocument(std::span<const std::uint8_t> bytes, const std::string& title, const FileFilter& filter,
                      const std::string& suggestedName) override;
    std::optional<Block> openDocument(const std::string& title, const FileFilter& filter,
                                      std::string& chosenName) override;
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void audition(const VX_Program& program) override;
    void sendToEdit(const VX_Program& program) override;
    std::span<const VX_Program> bank() const override;
    bool writeToBank(std::span<const std::int64_t> locations, std::span<const VX_Program> programs) override;
    void requestEditBufferForCopy() override;

private:
    LibraryLinkServices m_services;
};

} // namespace vx
