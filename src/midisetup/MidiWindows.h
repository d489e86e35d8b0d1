#pragma once
// The windows of MIDI setup and diagnostics that the program keeps, in one
// place: the setup window (which the engine reaches as its MidiSetupView),
// the sysex log and the parameter table, and the status flash. The registry
// points the engine's views at them (registerMidiWindows).

#include "midisetup/DebugWindows.h"
#include "midisetup/MIDI_IO.h"
#include "midisetup/StatWin.h"

#include <QUrl>

#include <functional>

namespace vx {

struct EditorState;
class VX_Module;

class MidiWindows {
public:
    // The parts of the shared state the setup window and the parameter table read.
    struct Parts {
        MidiSettings& ports;
        PortLists& portLists;
        SynthState& synth;
        EditorState& editor;
        VX_Module& model;
    };
    // popups: the setup window's pop-up menus; setupOpen: its open flag;
    // helpPage: the page it offers for more information.
    MidiWindows(Parts parts, Engine& engine, Pictures& pictures, PopupMenus* popups, OpenFlag setupOpen,
                QUrl helpPage = {},
                std::function<void(const QUrl&)> openPage = {});
    MidiWindows(const MidiWindows&) = delete;
    MidiWindows& operator=(const MidiWindows&) = delete;

    MidiSetupWindows setup;
    DebugWindows debug;
    StatusFlashWindows flash;
};

} // namespace vx
