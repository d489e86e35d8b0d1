#pragma once
// The bank manager's menu bar and its commands: one handler per item name,
// bound to the window's own bank and library commands, and the items that
// reach other windows (phantom banks, MIDI setup, the sound generators, the
// piano, about and help). The three Sequencer items, Search, Global
// Settings and Load Single Program are enabled and do nothing. Receive All
// Program Data, the factory preset item and OS Updater have no handler, so
// they are shown disabled and their shortcuts do nothing. The sysex-file
// commands are registered under their names though no bar holds them, so a
// menu item of such a name would run them.
//
// None of the commands that open other windows touches the bank, the
// library or the lists, and none hides the bank manager; each window they
// show exists once, so choosing again shows the same window.

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

#include "bankmanager/BankCategoryBoxes.h"
#include "menus/MenuBar.h"

namespace vx {

class CommandHost;
class FeatureWindows;
class Files_Module;
class P_BANK;
class PopupMenus;

struct BankMenuServices {
    FeatureWindows* windows = nullptr;          // MIDI setup, patch maker
    std::function<CommandHost*()> commands;     // windows by code and by name (the editor's dispatch)
    std::function<void()> showAbout;            // the about box; none: FeatureWindow::About
    std::function<void()> openHelp;             // the help page in the browser
    Files_Module* sysexFiles = nullptr;         // the raw sysex file dialogs
};

class BankMenuCommands final : public QObject {
public:
    // Handlers for `window`'s commands; a child of `owner` (the bar they serve).
    BankMenuCommands(P_BANK& window, BankMenuServices services, QObject* owner);

    const MenuHandlers& handlers() const { return m_handlers; }

    bool File_PhantomProgramBanks_Action();
    bool MIDI_MidiSetup_Action();
    bool SoundGeneratorsPatchMaker_Action();
    bool OptionsGenetics_Action();
    bool SoundGeneratorsMorpher_Action();
    bool Options_Piano_Action();
    bool Help_About_Action();
    bool Help_HelpOnLine_Action();

private:
    void openByCode(std::int64_t code);

    QPointer<P_BANK> m_window;
    BankMenuServices m_services;
    MenuHandlers m_handlers;
};

// Builds the bar "Menu_Bank", binds the handlers and installs it as the
// window's menu bar (the window owns it); the Librarian's "Load File" reads
// "Load Vortalux File" in this window.
MenuBar* installBankMenuBar(P_BANK& window, BankMenuServices services);

// What every new bank manager window is given by the program: its category
// boxes answered and its menu bar installed, reaching the other windows
// through `services`.
std::function<void(P_BANK&)> bankManagerFittings(BankMenuServices services, CategoryBoxParts boxes);

} // namespace vx
