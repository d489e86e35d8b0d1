#pragma once
// The program's side of the phantom-bank store: its file in the settings
// folder, the document dialogs, the user, the synthesizer and the transmit
// queue, as the store asks for them (PhantomHost). Made at the store's place
// in start-up. It is also the engine's way to the store: an edit buffer
// asked for a phantom slot is stored through it (PhantomStore).

#include <optional>
#include <functional>

#include "midi/EngineViews.h"
#include "phantom/PhantomHost.h"
#include "state/ProgramParts.h"
#include "program/ProgramServices.h"

namespace vx {

struct ListsState;
class DUMP_Class;
class Dump_req_Module;
class FileDialogs;
class PhantomClass;
class ProgramDisplay;
class Resources;
class SaveFailureReporter;
class SettingsStore;
class SysexSender;

struct PhantomLinkServices : ProgramOutput {
    std::optional<ProgramParts> program;
    ListsState* lists = nullptr;
    SettingsStore* store = nullptr;
    Resources* resources = nullptr;
    FileDialogs* dialogs = nullptr;
    SaveFailureReporter* failures = nullptr;
    MessageBoxes* messages = nullptr;
    PopupMenus* popups = nullptr;
    Dump_req_Module* requests = nullptr;
    // The transmit queue, asked for at each send (it is made after the store).
    std::function<DUMP_Class*()> queue;
};

class PhantomLink final : public PhantomHost, public PhantomStore {
public:
    explicit PhantomLink(PhantomLinkServices services) : m_services(std::move(services)) {}

    // Set by the windows that provide them (none: nothing happens).
    // The editor on its program page, in front.
    std::function<void()> showEditor;
    // The genetics' kept children; none while the genetics window is closed.
    std::function<std::optional<std::vector<VX_Program>>()> keptChildren;
    // The phantom window's status line.
    std::function<void(const std::string&)> statusLine;

    std::optional<Block> readSettingsFile(const std::string& name) override;
    bool writeSettingsFile(const std::string& name, std::span<const std::uint8_t> bytes) override;
    void keepSettingsFileAside(const std::string& name, const std::string& consequence) override;
    bool saveDocument(std::span<const std::uint8_t> bytes, const std::string& title, const FileFilter& filter,
                      const std::string& suggestedName) override;
    std::optional<Block> openDocument(const std::string& title, const FileFilter& filter,
                                      std::string& chosenName) override;
    MessageBoxes* messages() override { return m_services.messages; }
    PopupMenus* popups() override { return m_services.popups; }
    void status(const std::string& text) override;
    FactorySource initialProgramSource() override;
    const Block& resource(const std::string& fileName) override;
    std::int64_t channel() const override;
    void audition(const VX_Program& program) override;
    void sendToEditAndShow(const VX_Program& program) override;
    VX_Program* editProgram() override;
    void requestEditBufferForPhantom() override;
    std::span<const VX_Program> bank() const override;
    bool transmitBank(std::span<const VX_Program> programs, std::int64_t first) override;
    std::optional<std::vector<VX_Program>> topOffspring() override;

    // PhantomStore: the edit buffer that arrived for a phantom slot.
    bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) override;

private:
    PhantomLinkServices m_services;
};

} // namespace vx
