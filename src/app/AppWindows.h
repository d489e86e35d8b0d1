#pragma once
// The windows the program has, each family registered with the window
// registry in one place: its holder is kept there, the engine's views point
// at it and the commands reach it by name. A window built later adds its
// family here; the application object does not grow with it.
//
// Adding a window family:
//  1. The window (`src/<area>/<Name>.h/.cpp`): a QWidget or QDialog that takes
//     the parts of the shared state it uses (`VX_Module&`, `SynthState&`,
//     `WindowFlags&` ...), never the whole AppState, and neither deletes
//     itself nor writes an open flag. A fixed layout uses controls/FixedLayout.h.
//  2. Its holder, `<Name>Windows`, beside the window: one WindowSlot per
//     window (with the window's WindowFlags member when it has one);
//     `window()` answers the window only while it is open, `show()` makes it
//     if needed and brings it to the front. The holder implements the
//     engine's view of the window, if the engine has one.
//  3. One `register<Name>` function below (called from registerWindows or
//     registerMidiWindows): keeps the holder (registry.keep), points the
//     engine's views at it (setView, setViewWhileOpen), and sets the opener
//     its FeatureWindow is reached by (FeatureWindows.h; add the name there;
//     `opensWindow` when the opener just shows the holder's window).
//  4. One test through the program's own wiring (tests/support/WindowRig.h):
//     the user's way in (menu item, shortcut, click) opens it, and what it
//     sends reaches the simulated synthesizer.
//
//   MIDI setup, status flash, sysex log, parameter table   (registerMidiWindows)
//   global parameters, Write Program, preferences, key picker,
//   rename dialog, the library (its commands, lists and the
//   Add To Librarian dialog), the computer-keyboard notes,
//   the virtual piano, the snapshots, the generators and
//   the bank manager                                       (registerWindows)

#include <QUrl>

#include <functional>

class QWidget;

namespace vx {

struct AppState;
struct EditXServices;
class Engine;
class File_Manager;
class MessageBoxes;
class MidiWindows;
class Pictures;
class PopupMenus;
class Resources;
class StatusFlashWindows;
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
    // The factory data (the initial program); may be null.
    Resources* resources = nullptr;
    // Plain messages (the genetics window's missing parents); may be null.
    MessageBoxes* messages = nullptr;
};

// The MIDI setup window (the engine's setup view; "MIDI Setup"), the status
// flash and the two diagnostic windows, opened by the editor's
// "Debug_Window" and "Debug_Seq_Data" commands.
MidiWindows& registerMidiWindows(WindowRegistry& registry, const AppWindowParts& parts);

// The global-parameters window (the engine's globals view; "Global Settings"),
// the Write Program dialog (the engine's write view), the preferences, the
// key picker, the rename dialog, the library's family (LibraryWindows:
// its commands, the library lists, the Add To Librarian dialog), the
// computer-keyboard note player (the registry's playKey), the virtual
// piano (the engine's piano view; "Piano"), the snapshots window
// ("Snapshots", the snapshot list's watcher), the Morpher window
// ("Morpher") and the Program Genetics window ("Program Genetics").
void registerWindows(WindowRegistry& registry, const AppWindowParts& parts);

// What the editor window opens, all through the registry: the features by
// code, MIDI setup, the key picker, the rename dialog and the note player.
// Looked up at each use, so a family registered later is reached too.
void takeEditorOpeners(WindowRegistry& registry, EditXServices& services);

} // namespace vx
