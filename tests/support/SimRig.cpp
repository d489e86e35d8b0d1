#include "support/SimRig.h"

#include "app/AppWindows.h"

#include "midi/DUMP_Class.h"
#include "midi/EngineViews.h"
#include "support/SimEventLoop.h"

namespace vx::sim {

void SimRig::fillMirror(AppState& app, int seedBase)
{
    for (int i = 0; i < 300; ++i)
        app.bank.EVL_PROG[static_cast<std::size_t>(i)].SetData(SimSynth::makeRecord(seedBase + i));
    app.editor.EVL_EDIT.SetData(SimSynth::makeRecord(seedBase + 999));
}

SimRig::SimRig()
{
    fillMirror(app);
    engine = std::make_unique<Engine>(app, views);
    backend = std::make_unique<MIDI_OSX_Module>(service, app.ports, app.portLists, *engine);
    engine->midi().setBackend(backend.get());
    registry = std::make_unique<WindowRegistry>(app.windows, views);
    AppWindowParts parts;
    parts.state = &app;
    parts.engine = engine.get();
    parts.modalRunner = &runner;
    MidiTransfers& transfers = registerTransfers(*registry, parts);
    queue = transfers.queue;
    queue->setGraceMs(kAcknowledgementGraceForTests);
    transmitWindows = transfers.transmitWindows.get();
    receiveWindows = transfers.receiveWindows.get();

    backend->Initialize();
    backend->SearchForIF().stop();
    backend->SearchForIF_Action(); // what the one-second search does
}

SimRig::~SimRig()
{
    queue = nullptr;
    transmitWindows = nullptr;
    receiveWindows = nullptr;
    registry.reset();
    views = EngineViews{};
    if (backend)
        backend->Kill();
    backend.reset();
    engine.reset();
}

void SimRig::settle()
{
    processUntilIdle([&] { return service.hasPendingInput() || synth.delayedAnswers() > 0; });
}

} // namespace vx::sim
