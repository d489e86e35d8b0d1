#pragma once
// The windows the program has, each family registered with the window
// registry in one place: its holder is kept there, the engine's views point
// at it and the commands reach it by name. A window built later adds its
// family here; the application object does not grow with it.
//
//   MIDI setup, status flash, sysex log, parameter table   (registerMidiWindows)
//   global parameters, Write Program, preferences           (registerWindows)

#include <QUrl>

#include <functional>

class QWidget;

namespace vx {

struct AppState;
class Engine;
class MidiWindows;
class Pictures;
class PopupMenus;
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
    // The page the MIDI setup window offers for more information.
    QUrl helpPage;
    // Rewrites the preferences file (the preferences window's close).
    std::function<void()> writePreferences;
};

// The MIDI setup window (the engine's setup view), the status flash and the
// two diagnostic windows, opened by the editor's "Debug_Window" and
// "Debug_Seq_Data" commands.
MidiWindows& registerMidiWindows(WindowRegistry& registry, const AppWindowParts& parts);

// The global-parameters window (the engine's globals view; "Global Settings"),
// the Write Program dialog (the engine's write view) and the preferences.
void registerWindows(WindowRegistry& registry, const AppWindowParts& parts);

} // namespace vx
