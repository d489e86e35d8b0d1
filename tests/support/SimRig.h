#pragma once
// The whole MIDI side of the program wired to a simulated synthesizer over the
// virtual service: the engine, the back end (ports found by the port search),
// the transmit queue with its window and the bank receive window. Modal
// windows are only shown, never run in a nested loop, so tests drive them
// with clicks and event-loop turns.

#include "app/AppState.h"
#include "midi/BankReceiveWindow.h"
#include "midi/DUMP_Class.h"
#include "midi/Dispatcher.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/TransmitWindow.h"
#include "midi/VirtualMidiService.h"
#include "support/SimSynth.h"

#include <memory>

namespace vx::sim {

// Shows a modal dialog without waiting for it to close.
class ShowOnlyRunner : public ModalRunner {
public:
    void runModal(QDialog& dialog) override
    {
        ++shown;
        dialog.show();
    }
    int shown = 0;
};

struct SimRig {
    // Fills the bank mirror with records unlike the synthesizer's.
    static void fillMirror(AppState& app, int seedBase = 5000);

    SimRig();
    ~SimRig();

    VirtualMidiService service;
    SimSynth synth{service};
    AppState app;
    EngineViews views;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MIDI_OSX_Module> backend;
    std::unique_ptr<ProgramSelectorOf<Program_Module>> selector;
    std::unique_ptr<DUMP_Class> queue;
    ShowOnlyRunner runner;
    std::unique_ptr<TransmitWindows> transmitWindows;
    std::unique_ptr<BankReceiveWindows> receiveWindows;
};

} // namespace vx::sim
