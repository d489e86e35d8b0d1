#pragma once
// The whole MIDI side of the program wired to a simulated synthesizer over the
// virtual service: the engine, the back end (ports found by the port search),
// the transmit queue with its window and the bank receive window. Modal
// windows are only shown, never run in a nested loop, so tests drive them
// with clicks and event-loop turns.

#include "state/AppState.h"
#include "app/VortaluxApp.h"
#include "app/WindowRegistry.h"
#include "midi/BankReceiveWindow.h"
#include "midi/DUMP_Class.h"
#include "midi/Dispatcher.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/TransmitWindow.h"
#include "midi/VirtualMidiService.h"
#include "support/FakeDialogs.h"
#include "support/SimSynth.h"

#include <memory>

namespace vx::sim {

// The transmit queue gives up on an acknowledgement two seconds after its
// dump left; a test that holds acknowledgements back or answers them by hand
// must not race that on a slow machine, so the rigs push it out of reach.
// The deadline's own tests set the grace they check.
inline constexpr int kAcknowledgementGraceForTests = 600000;

// Shows a modal dialog without waiting for it to close.
struct ShowOnlyRunner : fakes::FakeModalRunner {
    ShowOnlyRunner()
    {
        show = [](QDialog& dialog) { dialog.show(); };
    }
};

// The transmit queue and the transfer windows (queue, transmitWindows,
// receiveWindows) come from the program's own window registry.
struct SimRig {
    // Fills the bank mirror with records unlike the synthesizer's.
    static void fillMirror(AppState& app, int seedBase = 5000);

    SimRig();
    ~SimRig();

    // Lets everything on its way arrive: the synthesizer's answers (delayed
    // ones too), and what they set off in posted events.
    void settle();

    VirtualMidiService service;
    SimSynth synth{service};
    AppState app;
    EngineViews views;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MIDI_OSX_Module> backend;
    ShowOnlyRunner runner;
    std::unique_ptr<WindowRegistry> registry;
    // The registry's transfers; null after the rig is taken down.
    DUMP_Class* queue = nullptr;
    TransmitWindows* transmitWindows = nullptr;
    BankReceiveWindows* receiveWindows = nullptr;
};

} // namespace vx::sim
