// The bank transfers through the virtual MIDI service against an instantly
// answering simulated synthesizer (a receive of the whole bank, a write of
// 100 programs through the transmit queue), and the sysex reassembly over a
// stream of program dumps cut into packets.

#include "BenchApp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "state/AppState.h"
#include "midi/DUMP_Class.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/SysexAssembler.h"
#include "midi/SysexMessages.h"
#include "midi/VirtualMidiService.h"
#include "support/SimSynth.h"

#include <memory>
#include <vector>

namespace {

// The engine and the back end on the virtual service, connected to the
// simulated synthesizer by the port search.
struct ReceiveRig {
    vx::VirtualMidiService svc;
    vx::SimSynth synth{svc};
    vx::AppState app;
    vx::EngineViews views;
    vx::Engine engine{app, views};
    std::unique_ptr<vx::MIDI_OSX_Module> backend;

    ReceiveRig()
    {
        svc.setRecordSent(false);
        for (auto& p : app.bank.EVL_PROG)
            p.SetData(vx::Block(vx::kRecordSize, 0));
        backend = std::make_unique<vx::MIDI_OSX_Module>(svc, app.ports, app.portLists, engine);
        engine.midi().setBackend(backend.get());
        backend->Initialize();
        backend->SearchForIF().stop();
        backend->SearchForIF_Action();
        while (svc.hasPendingInput())
            QCoreApplication::processEvents();
    }
};

// All 300 programs, one request per reply, every reply through the event loop
// (what the receive window's Start sets off).
void BM_ReceiveWholeBank(benchmark::State& st)
{
    vx::bench::ensureCoreApp();
    ReceiveRig rig;
    for (auto _ : st) {
        rig.synth.programRequestOrder.clear();
        rig.synth.heardMessages.clear();
        rig.app.engine.Receive_TYPE = 199;
        rig.app.windows.Receive_ON = true;
        rig.engine.midi().Send_REQUEST(vx::sysex::kReqProgram, 0);
        while (rig.app.windows.Receive_ON)
            QCoreApplication::processEvents();
    }
    if (rig.synth.programRequestOrder.size() != 300 || rig.app.bank.EVL_PROG[299].Data != rig.synth.programs[299].Data)
        st.SkipWithError("the bank did not arrive whole");
    st.SetItemsProcessed(st.iterations() * 300);
}
BENCHMARK(BM_ReceiveWholeBank)->Unit(benchmark::kMillisecond);

// 100 programs written through the transmit queue, one dump per
// acknowledgement, to a synthesizer that acknowledges each as soon as it has
// it (no wait but the event loop's): what the queue itself adds to a write.
void BM_WriteHundredPrograms(benchmark::State& st)
{
    vx::bench::ensureCoreApp();
    ReceiveRig rig;
    vx::DUMP_Class& queue = rig.engine.transmitQueue();
    rig.views.transmit = &queue.engineQueue();
    constexpr std::int64_t kFirst = 100;
    constexpr std::int64_t kCount = 100;
    std::vector<vx::VX_Program> programs(kCount);
    for (std::int64_t i = 0; i < kCount; ++i)
        programs[static_cast<std::size_t>(i)].SetData(vx::SimSynth::makeRecord(9000 + static_cast<int>(i)));
    for (auto _ : st) {
        rig.synth.storedOrder.clear();
        for (std::int64_t i = 0; i < kCount; ++i)
            queue.add_Item(programs[static_cast<std::size_t>(i)], kFirst + i, i);
        queue.StartMe(true);
        while (queue.isWriting())
            QCoreApplication::processEvents();
    }
    if (rig.synth.storedOrder.size() != static_cast<std::size_t>(kCount)
        || rig.synth.programs[kFirst + kCount - 1].Data != programs.back().Data)
        st.SkipWithError("the 100 programs did not arrive whole");
    st.SetItemsProcessed(st.iterations() * kCount);
}
BENCHMARK(BM_WriteHundredPrograms)->Unit(benchmark::kMillisecond);

// Program dumps arriving in 256-byte packets, reassembled.
void BM_SysexReassembly(benchmark::State& st)
{
    vx::VX_Program p;
    p.SetData(vx::SimSynth::makeRecord(1));
    std::vector<std::uint8_t> stream;
    for (int n = 0; n < 300; ++n) {
        const auto dump = p.Format_Program_ROM(n, 0);
        stream.insert(stream.end(), dump.begin(), dump.end());
    }
    const std::size_t chunk = static_cast<std::size_t>(st.range(0));
    vx::SysexAssembler assembler;
    std::size_t messages = 0;
    const vx::SysexAssembler::Sink sink = [&](std::span<const std::uint8_t>) { ++messages; };
    for (auto _ : st) {
        const std::span<const std::uint8_t> all(stream);
        for (std::size_t pos = 0; pos < all.size(); pos += chunk)
            assembler.feed(all.subspan(pos, std::min(chunk, all.size() - pos)), sink);
    }
    if (messages != static_cast<std::size_t>(st.iterations()) * 300)
        st.SkipWithError("a dump was lost");
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_SysexReassembly)->Arg(7)->Arg(256)->Arg(376);

} // namespace
