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

class MidiWindows {
public:
    // setupOpen: the setup window's open flag; helpPage: the page the setup
    // window offers for more information.
    MidiWindows(AppState& app, Engine& engine, Pictures& pictures, OpenFlag setupOpen, QUrl helpPage = {},
                std::function<void(const QUrl&)> openPage = {});
    MidiWindows(const MidiWindows&) = delete;
    MidiWindows& operator=(const MidiWindows&) = delete;

    MidiSetupWindows setup;
    DebugWindows debug;
    StatusFlashWindows flash;
};

} // namespace vx
