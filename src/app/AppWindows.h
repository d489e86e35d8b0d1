#pragma once
// The windows the program has, each family registered with the window
// registry in one place: its holder is kept there, the engine's views point
// at it and the commands reach it by name. A window built later adds its
// family here; the application object does not grow with it.
//
// Adding a window family:
//  1. The window (`src/<area>/<Name>.h/.cpp`): a QWidget or QDialog that takes
//     the parts of the shared state it uses (`VX_Module&`, `SynthState&`,
//     `WindowFlags&`, the `ProgramParts` bundle ... from src/state/), never
//     the aggregate (state/AppState.h: the layer check refuses it outside
//     src/app/), and neither deletes itself nor writes an open flag. A fixed
//     layout uses controls/FixedLayout.h.
//  2. Its holder, `<Name>Windows`, beside the window: one WindowSlot per
//     window (with the window's WindowFlags member when it has one);
//     `window()` answers the window only while it is open, `show()` makes it
//     if needed and brings it to the front.
//  3. One `register<Name>` function in AppWindows.cpp and its call in
//     registerWindows, the one list of the families, in the order they are
//     made: keeps the holder (registry.keep) and sets the opener its
//     FeatureWindow is reached by (base/FeatureWindows.h; add the name
//     there; `opensWindow` when the opener just shows the holder's window). No family is made anywhere else: those the start-up needs
//     earlier (the MIDI windows, the library's and phantom banks' links, the
//     transfer windows, the Bank Loader, the editor) have register functions
//     of their own, declared below and called at their place in the start-up.
//  4. One test through the program's own wiring (tests/support/WindowRig.h):
//     the user's way in (menu item, shortcut, click) opens it, and what it
//     sends reaches the simulated synthesizer.
//
// Three variants are legitimate, each shown by a family:
//  - opened by an engine view: the holder implements the engine's view of
//    the window and the register function points the view at it (setView,
//    setViewWhileOpen): the global parameters, the virtual piano, MIDI setup.
//  - opened with arguments through a hook: what a FeatureWindow cannot
//    carry (a parameter and a place, a program to rename) goes through a
//    registry hook the register function sets: the key picker, the rename
//    dialog.
//  - several windows in one holder: one holder keeps a slot per window: the
//    templates windows of the four kinds, the MIDI windows (setup, log,
//    table, flash), the library (its commands, lists and Add To Librarian),
//    the transfer windows (transmit, bank receive).

#include <QUrl>

#include <array>
#include <functional>
#include <memory>

#include "app/QuitWaitWindow.h"
#include "editor/EditX.h"
#include "files/FileServices.h"
#include "menus/EditMenuCommands.h"
#include "menus/EditXMenuHost.h"
#include "menus/EditorMenus.h"
#include "midi/BankReceiveWindow.h"
#include "midi/TransmitWindow.h"

class QWidget;

namespace vx {

struct AppState;
class BankLoaderWindows;
struct BankLoaderServices;
class DUMP_Class;
class Engine;
class File_Manager;
class Files_Module;
class FileDialogs;
class MessageBoxes;
class MidiWindows;
class ModalRunner;
class Pictures;
class PopupMenus;
class Resources;
class SaveFailureReporter;
class SettingsStore;
class StatusFlashWindows;
class VX_Program;
class WindowRegistry;

struct AppWindowParts {
    AppState* state = nullptr;
    Engine* engine = nullptr;
    Pictures* pictures = nullptr;
    // Parent of the dialogs (the editor window); may be null.
    QWidget* mainWindow = nullptr;
    // The program's pop-up menus (the MIDI channel chooser, the Write Program
    // dialog's category menu); null: those show nothing.
    PopupMenus* popups = nullptr;
    // The page the MIDI setup window offers for more information, and what opens it.
    QUrl helpPage;
    std::function<void(const QUrl&)> openUrl;
    // Rewrites the preferences file (the preferences window's close).
    std::function<void()> writePreferences;
    // The status flash (registerMidiWindows) that shows the keyboard's octave
    // and velocity; null: not shown.
    StatusFlashWindows* statusFlash = nullptr;
    // The file commands (the snapshots window's Save and Load); may be null.
    File_Manager* files = nullptr;
    // The raw sysex file dialogs (the commands registered by name only); may be null.
    Files_Module* sysexFiles = nullptr;
    // The factory data (the initial program); may be null.
    Resources* resources = nullptr;
    // Plain messages (the genetics window's missing parents); may be null.
    MessageBoxes* messages = nullptr;
    // What shows the modal transfer windows (the transmit window, the Bank Loader).
    ModalRunner* modalRunner = nullptr;
    // The settings folder, the file dialogs and the save-failure box of the
    // library's and the phantom banks' files.
    SettingsStore* store = nullptr;
    FileDialogs* fileDialogs = nullptr;
    SaveFailureReporter* saveFailures = nullptr;
};

// The transmit queue's window and the bank-receive window: the engine's
// queue reports to the one while dumps wait for acknowledgements, the bank
// receive to the other while a bank arrives.
struct MidiTransfers {
    MidiTransfers(Engine& engine, ModalRunner& runner, OpenFlag transmitOpen);
    ~MidiTransfers();
    MidiTransfers(const MidiTransfers&) = delete;
    MidiTransfers& operator=(const MidiTransfers&) = delete;
    DUMP_Class* queue; // the engine's
    std::unique_ptr<TransmitWindows> transmitWindows;
    std::unique_ptr<BankReceiveWindows> receiveWindows;
};

// The editor window with its menu bar, the commands behind it and the keys
// every bar-less window answers; the menus go before the window.
struct EditorFamily {
    std::unique_ptr<EditX> editor;
    std::unique_ptr<EditXMenuHost> host;
    std::unique_ptr<EditorMenus> menus;
};

// The MIDI windows, registered before the editor exists (the engine reports
// to the setup window from the start).
MidiWindows& registerMidiWindows(WindowRegistry& registry, const AppWindowParts& parts);

// The library's and the phantom banks' outside (their files, dialogs and the
// synthesizer), made at their place in the start-up before either store loads.
void registerLibraryLink(WindowRegistry& registry, const AppWindowParts& parts);
void registerPhantomLink(WindowRegistry& registry, const AppWindowParts& parts);

// The transmit and bank-receive windows, at the transmit queue's place in the start-up.
MidiTransfers& registerTransfers(WindowRegistry& registry, const AppWindowParts& parts);

// The window a quit shows while it waits for the writes in line, over the
// engine's transmit queue; made after the transfer windows.
QuitWaitWindows& registerQuitWait(WindowRegistry& registry, const AppWindowParts& parts,
                                  QuitWaitWindows::Actions actions);

// The Bank Loader, over the file commands' staging slots.
BankLoaderWindows& registerBankLoader(WindowRegistry& registry, const AppWindowParts& parts,
                                      const std::array<VX_Program, 301>& staged);

// The editor window and its menus. `services` carries what only the program
// object answers (quitting, the model choice, the file drops); the rest is
// filled here. The editor is the parent of the dialogs registerWindows makes
// after it.
EditorFamily& registerEditor(WindowRegistry& registry, const AppWindowParts& parts, EditXServices services);

// What the Bank Loader sends through: the engine's transmit queue, sender and display.
BankLoaderServices bankLoaderServices(Engine& engine);

// Every other family, each made by its register function, in the order the
// one list of them in registerWindows (AppWindows.cpp) makes them.
void registerWindows(WindowRegistry& registry, const AppWindowParts& parts);

// What the editor window opens, all through the registry: the features by
// code, MIDI setup, the key picker, the rename dialog and the note player.
// Looked up at each use, so a family registered later is reached too.
void takeEditorOpeners(WindowRegistry& registry, EditXServices& services);

} // namespace vx
