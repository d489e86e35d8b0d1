// The edit road (a parameter change from the sender to the output port) and
// the receive road (the receive filter and the dispatcher over a stream of
// sysex), measured on the virtual MIDI service.

#include "BenchApp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

#include "state/AppState.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/ReceiveFilter.h"
#include "midi/SysexMessages.h"
#include "midi/VirtualMidiService.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

namespace {

// The engine wired to the CoreMIDI-shaped back end over the virtual service,
// its output connected to a destination that only counts bytes.
struct EditRoad {
    vx::VirtualMidiService svc;
    vx::AppState state;
    vx::EngineViews views;
    vx::Engine engine{state, views};
    std::unique_ptr<vx::MIDI_OSX_Module> backend;
    std::size_t bytesOut = 0;

    EditRoad()
    {
        svc.setRecordSent(false);
        svc.addDestination("Vortalux", "SOUND", [this](const vx::MidiPacketList& l) {
            for (const auto& p : l)
                bytesOut += p.bytes.size();
        });
        backend = std::make_unique<vx::MIDI_OSX_Module>(svc, state.ports, state.portLists, engine);
        engine.setBackend(backend.get());
        backend->Initialize();
        state.ports.MIDI_OUT_NUMBER = 0;
        backend->MIDI_OUT_ACTIVATE();
        vx::VX_Program p;
        p.Data = vx::Block(316, 0);
        state.editor.EVL_EDIT = p;
    }
};

void BM_SendParam(benchmark::State& st)
{
    vx::bench::ensureCoreApp();
    EditRoad road;
    std::int64_t v = 0;
    for (auto _ : st) {
        road.engine.midi().Send_Param(26, v);
        v = (v + 1) & 0x7F;
    }
    if (road.bytesOut != static_cast<std::size_t>(st.iterations()) * 15)
        st.SkipWithError("not every change reached the output");
}
BENCHMARK(BM_SendParam);

// The whole edit road: shown, kept in the record, sent, and the twin too.
void BM_SendParamChangeWithTwin(benchmark::State& st)
{
    vx::bench::ensureCoreApp();
    EditRoad road;
    road.state.editor.PAR_SYNC = true;
    std::int64_t v = 0;
    for (auto _ : st) {
        road.engine.paramSink().SendParamChange(1, 26, v);
        v = (v + 1) & 0x7F;
    }
    if (road.bytesOut != static_cast<std::size_t>(st.iterations()) * 30)
        st.SkipWithError("not every change reached the output");
}
BENCHMARK(BM_SendParamChangeWithTwin);

// The editor's request for the edit buffer and its answer through the
// filter and the dispatcher: the answer judged against the editor's changes,
// unpacked and shown. With an edit between (range 1), the answer is older
// than the editor's program: it is left aside and the request made again.
void BM_EditBufferAnswer(benchmark::State& st)
{
    vx::bench::ensureCoreApp();
    EditRoad road;
    const bool editBetween = st.range(0) != 0;
    vx::VX_Program p;
    p.Data = vx::Block(316, 0x11);
    const vx::Bytes answer = p.Format_Program_EDIT(0);
    const std::size_t sentBefore = road.bytesOut;
    for (auto _ : st) {
        road.engine.midi().Send_REQUEST(vx::sysex::kReqCurrent, 0);
        if (editBetween)
            ++road.state.editor.editCount;
        road.engine.SysexFilter(answer);
    }
    const std::size_t requests = (road.bytesOut - sentBefore) / vx::sysex::kCurrentRequestSize;
    if (requests != static_cast<std::size_t>(st.iterations()) * (editBetween ? 2 : 1))
        st.SkipWithError("the answers were not judged as they should be");
}
BENCHMARK(BM_EditBufferAnswer)->Arg(0)->Arg(1)->Iterations(20000);

// A stream as the instrument sends it during a bank receive and a panel edit:
// program dumps in 256-byte packets, parameter changes, clock bytes.
std::vector<vx::Bytes> receiveStream()
{
    std::vector<vx::Bytes> packets;
    for (int n = 0; n < 32; ++n) {
        vx::VX_Program p;
        p.Data = vx::Block(316, static_cast<std::uint8_t>(n * 7));
        const vx::Bytes dump = p.Format_Program_ROM(n, 0);
        packets.emplace_back(dump.begin(), dump.begin() + 256);
        packets.emplace_back(dump.begin() + 256, dump.end());
        for (int k = 0; k < 8; ++k) {
            const auto& d = vx::kProgramParams[static_cast<std::size_t>(16 + k)];
            packets.push_back(vx::sysex::paramChange(d.mID, d.sID, k, 0));
        }
        packets.push_back({0xF8});
    }
    return packets;
}

// The filter and the dispatcher: dumps unpacked into the bank mirror,
// parameter changes queued (the apply timer empties the queue between runs).
void BM_ReceiveRoad(benchmark::State& st)
{
    vx::bench::ensureCoreApp();
    vx::AppState state;
    vx::EngineViews views;
    vx::Engine engine{state, views};
    state.windows.Receive_ON = true;   // dumps go to their bank slots, as in a bank receive
    state.engine.Receive_TYPE = 199;
    const auto packets = receiveStream();
    std::size_t bytes = 0;
    for (const auto& p : packets)
        bytes += p.size();
    for (auto _ : st) {
        for (const auto& p : packets)
            engine.SysexFilter(p);
        st.PauseTiming();
        engine.PArMIDITimer_Action();
        state.windows.Receive_ON = true;
        st.ResumeTiming();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ReceiveRoad);

// The filter's own work: sorting and reassembly, the dispatcher a no-op.
void BM_ReceiveFilterOnly(benchmark::State& st)
{
    struct Sink : vx::ReceiveFilterClient {
        std::size_t messages = 0;
        void MIDIExclRec(std::span<const std::uint8_t>) override { ++messages; }
        void programChangeReceived() override {}
    } sink;
    vx::AppState state;
    vx::EngineViews views;
    vx::ReceiveFilter filter{state.synth, state.windows, views, sink};
    const auto packets = receiveStream();
    std::size_t bytes = 0;
    for (const auto& p : packets)
        bytes += p.size();
    for (auto _ : st)
        for (const auto& p : packets)
            filter.SysexFilter(p);
    benchmark::DoNotOptimize(sink.messages);
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ReceiveFilterOnly);

} // namespace
