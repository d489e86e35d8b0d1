// The engine against the simulated synthesizer, through the virtual MIDI
// service and the CoreMIDI-shaped back end, as the application wires them.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "ProtoFakes.h"
#include "state/AppState.h"
#include "midi/Engine.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/SysexMessages.h"
#include "midi/VirtualMidiService.h"
#include "params/ParamTable.h"
#include "program/ModelHold.h"
#include "support/SimSynth.h"

using vxtest::Bytes;

namespace {

using Shown = std::vector<std::pair<std::int64_t, std::int64_t>>;

class SynthSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::sim::ensureApp();
        fakes.attachLists();
        sim = std::make_unique<vx::SimSynth>(svc);
        sim->fillDistinctPrograms();
        sim->channel = 6;
        backend = std::make_unique<vx::MIDI_OSX_Module>(svc, state.ports, state.portLists, engine);
        engine.setBackend(backend.get());
        backend->Initialize();
    }

    // The port search finds the synthesizer's ports and sends the device inquiry.
    void connect()
    {
        backend->SearchForIF_Action();
        ASSERT_NE(backend->currentDest(), vx::kNoEndpoint);
        ASSERT_TRUE(vx::sim::processUntil([&] { return state.engine.ON_LINE; }));
    }

    int heardParamChanges() const { return sim->counters.paramChanges; }
    // Everything on its way has arrived: the answers taken in, the received
    // changes applied (the engine's 10 ms timer).
    bool settle()
    {
        return vx::sim::processUntilIdle([&] {
            return svc.hasPendingInput() || sim->delayedAnswers() > 0 || engine.applyTimer().isActive();
        });
    }

    vx::VirtualMidiService svc;
    std::unique_ptr<vx::SimSynth> sim;
    vx::AppState state;
    vxtest::FakeViews fakes{&state.engine.ON_LINE};
    vx::EngineViews views = fakes.table();
    vx::Engine engine{state, views};
    std::unique_ptr<vx::MIDI_OSX_Module> backend;
};

TEST_F(SynthSession, TheDeviceInquiryBringsTheSynthesizerOnLineOnItsChannel)
{
    connect();
    EXPECT_EQ(sim->counters.identityRequests, 1);
    EXPECT_EQ(state.synth.MIDI_CH, 6);
    EXPECT_GT(fakes.lampsOut, 0);
    EXPECT_GT(fakes.lampsIn, 0);
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.indicator.empty(); }));
    EXPECT_EQ(fakes.indicator, (std::vector<std::string>{"ON-LINE"}));
}

TEST_F(SynthSession, AnUnansweredRequestShowsOffLineHalfASecondLater)
{
    connect();
    vx::sim::processUntil([&] { return !fakes.indicator.empty(); });
    fakes.indicator.clear();
    sim->options.noReply = true;
    engine.midi().Send_REQUEST(vx::sysex::kReqCurrent, 0);
    EXPECT_FALSE(state.engine.ON_LINE);
    EXPECT_TRUE(fakes.indicator.empty());
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.indicator.empty(); }, 3000));
    EXPECT_EQ(fakes.indicator, (std::vector<std::string>{"OFF-LINE"}));
}

TEST_F(SynthSession, AGlobalRequestAnsweredInTimeShowsOnLine)
{
    connect();
    vx::sim::processUntil([&] { return !fakes.indicator.empty(); });
    fakes.indicator.clear();
    sim->options.replyDelayMs = 20;
    engine.midi().Send_REQUEST(vx::sysex::kReqGlobal, 0);
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.indicator.empty(); }, 3000));
    EXPECT_EQ(fakes.indicator, (std::vector<std::string>{"ON-LINE"}));
    EXPECT_EQ(state.synth.GlobalObj, sim->globals);
}

TEST_F(SynthSession, AnEditReachesTheSynthesizerAsOneParameterChange)
{
    connect();
    state.editor.EVL_EDIT = sim->editBuffer;
    const std::size_t before = sim->heardMessages.size();
    engine.paramSink().SendParamChange(1, 26, 77);
    ASSERT_TRUE(vx::sim::processUntil([&] { return heardParamChanges() == 1; }));
    ASSERT_EQ(sim->heardMessages.size(), before + 1);
    const auto& d = vx::kProgramParams[26];
    EXPECT_EQ(sim->heardMessages.back(), vx::sysex::paramChange(d.mID, d.sID, 77, 6));
    EXPECT_EQ(sim->editBuffer.Data, state.editor.EVL_EDIT.Data);
    EXPECT_EQ((*sim->editBuffer.Data)[static_cast<std::size_t>(d.Offset)], 77);
}

TEST_F(SynthSession, WithTimbreSyncTheTwinFollows)
{
    connect();
    state.editor.EVL_EDIT = sim->editBuffer;
    state.editor.PAR_SYNC = true;
    engine.paramSink().SendParamChange(1, 20, -7);   // TRANSPOSE of timbre A
    ASSERT_TRUE(vx::sim::processUntil([&] { return heardParamChanges() == 2; }));
    const auto& a = vx::kProgramParams[20];
    const auto& b = vx::kProgramParams[100];
    const auto n = sim->heardMessages.size();
    EXPECT_EQ(sim->heardMessages[n - 2], vx::sysex::paramChange(a.mID, a.sID, -7, 6));
    EXPECT_EQ(sim->heardMessages[n - 1], vx::sysex::paramChange(b.mID, b.sID, -7, 6));
    EXPECT_EQ(sim->editBuffer.Data, state.editor.EVL_EDIT.Data);
}

TEST_F(SynthSession, AKnobTurnedOnTheSynthesizerIsShownAndNotSentBack)
{
    connect();
    state.editor.EVL_EDIT = sim->editBuffer;
    state.editor.PAR_SYNC = true;
    // Whatever the editor does while it shows a received value, nothing echoes.
    struct Echo : vx::EditorView {
        vx::Engine* engine = nullptr;
        Shown shown;
        bool inside = false;
        void SetParamChange(std::int64_t i, std::int64_t v) override
        {
            shown.emplace_back(i, v);
            if (inside)
                return;
            // A control that reports its change once while it is being set.
            inside = true;
            engine->paramSink().SendParamChange(1, i, v);
            inside = false;
        }
        void Display_Sound(const vx::VX_Program&) override {}
        void ArrangeMe(std::int64_t) override {}
        void LastChanged() override {}
    } echo;
    echo.engine = &engine;
    views.editor = &echo;

    sim->turnKnob(26, 33);
    sim->turnKnob(26, 34);
    sim->turnKnob(20, -5);
    ASSERT_TRUE(vx::sim::processUntil([&] { return echo.shown.size() >= 6; }));
    ASSERT_TRUE(settle());
    // Each value shown, then once more by the control's own report; never a twin.
    EXPECT_EQ(echo.shown, (Shown{{26, 33}, {26, 33}, {26, 34}, {26, 34}, {20, -5}, {20, -5}}));
    EXPECT_EQ(state.editor.EVL_EDIT.Data, sim->editBuffer.Data);
    EXPECT_EQ(heardParamChanges(), 0);
    EXPECT_FALSE(state.editor.GONOT);
    // Edits made afterwards are sent again (with their twin).
    views.editor = &fakes;
    engine.paramSink().SendParamChange(1, 26, 1);
    ASSERT_TRUE(vx::sim::processUntil([&] { return heardParamChanges() == 2; }));
}

TEST_F(SynthSession, APendingOperationRunsOnTheEditBufferReply)
{
    connect();
    sim->editBuffer.Data = vx::SimSynth::makeRecord(4242);
    state.editor.EVL_EDIT.Data = vx::SimSynth::makeRecord(1);
    engine.requests().req_DUMP_toWRITE();
    engine.requests().req_DUMP_toLIB();
    engine.requests().req_DUMP_toPhan();
    // Three requests, three replies: the first carries every operation out,
    // in the order library, phantom bank, write dialog; the others only load.
    ASSERT_TRUE(vx::sim::processUntil([&] { return fakes.log.size() >= 6; }));
    EXPECT_EQ(fakes.log[0], "display");
    EXPECT_EQ(fakes.log[1].rfind("library ", 0), 0u);
    EXPECT_EQ(fakes.log[2].rfind("phantom ", 0), 0u);
    EXPECT_EQ(fakes.log[3], "write.show");
    EXPECT_EQ(fakes.log[4], "display");
    EXPECT_EQ(fakes.log[5], "display");
    ASSERT_EQ(fakes.libraryAdds.size(), 1u);
    EXPECT_EQ(fakes.libraryAdds[0], *sim->editBuffer.Data);
    EXPECT_EQ(state.editor.EVL_EDIT.Data, sim->editBuffer.Data);
    // The other two replies only load the program; the time-out finds nothing.
    ASSERT_TRUE(vx::sim::processUntil([&] { return !engine.requests().timer().isActive(); }, 3000));
    EXPECT_TRUE(fakes.messageBoxes.messages.empty());
    EXPECT_EQ(fakes.libraryAdds.size(), 1u);
}

TEST_F(SynthSession, WithoutAReplyTheUserIsToldAfterOneSecond)
{
    connect();
    sim->options.noReply = true;
    const auto before = state.editor.EVL_EDIT.Data;
    engine.requests().req_DUMP_toLIB();
    // Nothing answers; the user is told only when the one-second time-out fires.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(fakes.messageBoxes.messages.empty());
    EXPECT_TRUE(engine.requests().timer().isActive());
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.messageBoxes.messages.empty(); }, 3000));
    EXPECT_EQ(fakes.messageBoxes.messages, (std::vector<std::string>{"Check connection."}));
    EXPECT_TRUE(fakes.libraryAdds.empty());
    EXPECT_EQ(state.editor.EVL_EDIT.Data, before);
}

TEST_F(SynthSession, AProgramChosenOnThePanelBecomesTheCurrentProgram)
{
    connect();
    for (std::size_t i = 0; i < 300; ++i)
        state.bank.EVL_PROG[i] = sim->programs[i];
    sim->selectProgramOnPanel(209);
    ASSERT_TRUE(vx::sim::processUntil([&] { return state.editor.CUR_PRG == 209; }));
    EXPECT_EQ(state.editor.EVL_EDIT.Data, state.bank.EVL_PROG[209].Data);
}

TEST_F(SynthSession, MessagesOfAnotherMakerOrModelAreIgnored)
{
    connect();
    const auto edit = state.editor.EVL_EDIT.Data;
    const auto globals = state.synth.GlobalObj;
    Bytes roland = sim->globalDump();
    roland[1] = 0x41;
    Bytes otherModel = sim->globalDump();
    otherModel[5] = 0x19;
    vx::VX_Program p;
    p.Data = vx::SimSynth::makeRecord(9);
    Bytes dump = p.Format_Program_EDIT(6);
    dump[4] = 0x02;
    sim->sendInOnePacket({roland, otherModel, dump});
    ASSERT_TRUE(settle());
    EXPECT_EQ(state.editor.EVL_EDIT.Data, edit);
    EXPECT_EQ(state.synth.GlobalObj, globals);
}

TEST_F(SynthSession, SeveralRepliesInOnePacketAreAllTakenIn)
{
    connect();
    sim->options.gatherReplies = true;
    const auto& d = vx::kProgramParams[26];
    sim->sendInOnePacket({vx::sysex::paramChange(d.mID, d.sID, 11, 6), vx::sysex::paramChange(d.mID, d.sID, 12, 6),
                          sim->globalDump()});
    ASSERT_TRUE(vx::sim::processUntil([&] { return fakes.shown.size() == 2; }));
    EXPECT_EQ(fakes.shown, (Shown{{26, 11}, {26, 12}}));
    EXPECT_EQ(state.synth.GlobalObj, sim->globals);
}

// An independent account of which complete dumps the packets carry: a packet
// that starts with F0, a data byte or F7 is read byte by byte (F0 opens a
// message, F7 closes it, any other status byte abandons it, real-time bytes
// are skipped); packets of other kinds are channel or system messages and
// leave an open message alone. A message counts as a dump when it carries
// our header, the dump's function byte and exact length, and a program
// number within the bank.
struct DumpOracle {
    Bytes current;
    bool open = false;
    std::function<void(const Bytes&)> onDump;

    void packet(const Bytes& p)
    {
        if (p.empty())
            return;
        const std::uint8_t s = p[0];
        if (!(s == 0xF0 || s == 0xF7 || s < 0x80))
            return;
        for (std::uint8_t b : p) {
            if (b == 0xF0) {
                current = {b};
                open = true;
            } else if (b < 0x80) {
                if (open)
                    current.push_back(b);
            } else if (b == 0xF7) {
                if (open) {
                    current.push_back(b);
                    check(current);
                }
                open = false;
            } else if (b < 0xF8) {
                open = false;
            }
        }
    }

    void check(const Bytes& m)
    {
        if (m.size() < 7 || m[1] != 0x42 || m[3] != 0x00 || m[4] != 0x01 || m[5] != 0x18)
            return;
        const bool edit = m[6] == 0x40 && m.size() == 374;
        const bool numbered = m[6] == 0x4C && m.size() == 376 && m[7] + 128 * m[8] <= 299;
        if (edit || numbered)
            onDump(m);
    }
};

// Random packets, with valid messages among them: nothing crashes, the echo
// guard is always clear afterwards, and the edit program and the bank mirror
// change only through a valid dump (the edit program takes it held to the
// model selected, the mirror as it came).
TEST(ReceiveFuzz, RandomPacketsChangeProgramsOnlyThroughValidDumps)
{
    vx::sim::ensureApp();
    vx::AppState state;
    vxtest::FakeViews fakes{&state.engine.ON_LINE};
    fakes.attachLists();
    vx::EngineViews views = fakes.table();
    views.transmit = nullptr;
    vx::Engine engine{state, views};
    vxtest::FakeBackend backend;
    engine.setBackend(&backend);

    std::mt19937 rng(20261214);
    auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    auto data = [&] { return static_cast<std::uint8_t>(rng() & 0x7F); };
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

    std::optional<vx::Block> expectedEdit;
    std::array<std::optional<vx::Block>, 301> expectedBank{};
    std::size_t validDumps = 0;
    DumpOracle oracle;
    oracle.onDump = [&](const Bytes& m) {
        vx::VX_Program p;
        ASSERT_TRUE(p.setSysexDat(m));
        expectedEdit = vx::heldToModel(p, state.synth.VX_ARC).Data;
        if (m[6] == 0x4C)
            expectedBank[static_cast<std::size_t>(m[7] + 128 * m[8])] = p.Data;
        ++validDumps;
    };
    auto feed = [&](std::span<const std::uint8_t> p) {
        oracle.packet(Bytes(p.begin(), p.end()));
        engine.SysexFilter(p);
    };

    auto junk = [&]() -> Bytes {
        Bytes p;
        switch (pick(8)) {
        case 0: {   // any bytes at all
            p.resize(static_cast<std::size_t>(pick(40)));
            for (auto& b : p)
                b = byte();
            break;
        }
        case 1: {   // our header, any function, wrong lengths and stray bytes
            p = {0xF0, 0x42, std::uint8_t(0x30 | pick(16)), 0x00, 0x01, 0x18};
            const std::uint8_t functions[] = {0x40, 0x4C, 0x51, 0x41, 0x23, 0x10, 0x7F};
            p.push_back(functions[pick(7)]);
            const std::size_t sizes[] = {0, 1, 7, 8, 200, 257, 365, 366, 368, 369, 370};
            const std::size_t n = sizes[pick(11)];
            for (std::size_t i = 0; i < n; ++i)
                p.push_back(pick(50) == 0 ? byte() : data());
            if (pick(3) != 0)
                p.push_back(0xF7);
            break;
        }
        case 2: {   // a continuation of whatever
            p.resize(static_cast<std::size_t>(1 + pick(300)));
            for (auto& b : p)
                b = data();
            if (pick(2) == 0)
                p.back() = 0xF7;
            break;
        }
        case 3:     // identity replies, any device byte
            p = {0xF0, 0x7E, byte(), 0x06, 0x02, std::uint8_t(pick(2) ? 0x42 : byte()), byte()};
            p.resize(p.size() - static_cast<std::size_t>(pick(3)));
            p.push_back(0xF7);
            break;
        case 4:     // channel messages and system bytes
            p = {std::uint8_t(0x80 | byte()), byte(), byte()};
            p.resize(static_cast<std::size_t>(pick(4)));
            break;
        case 5: {   // another maker's dump of the right length
            vx::VX_Program prog;
            prog.Data = vx::SimSynth::makeRecord(pick(1000));
            p = prog.Format_Program_ROM(pick(300), 0);
            p[1 + static_cast<std::size_t>(pick(5))] ^= static_cast<std::uint8_t>(1 + pick(0x3F));
            if (p[2] >= 0x30 && p[2] <= 0x3F && p[1] == 0x42 && p[3] == 0 && p[4] == 1 && p[5] == 0x18)
                p[1] = 0x41;   // only the channel was hit: make it foreign again
            break;
        }
        case 6: {   // a valid dump cut short and never finished
            vx::VX_Program prog;
            prog.Data = vx::SimSynth::makeRecord(pick(1000));
            p = prog.Format_Program_EDIT(0);
            p.resize(static_cast<std::size_t>(8 + pick(360)));
            break;
        }
        default:    // program numbers beyond the bank
            vx::VX_Program prog;
            prog.Data = vx::SimSynth::makeRecord(pick(1000));
            p = prog.Format_Program_ROM(0, 0);
            p[7] = data();
            p[8] = std::uint8_t(3 + pick(125));
            break;
        }
        return p;
    };

    const int kPackets = 100000;
    for (int i = 0; i < kPackets; ++i) {
        if (pick(50) == 0) {
            // A valid dump, whole or in pieces without anything in between.
            vx::VX_Program prog;
            prog.Data = vx::SimSynth::makeRecord(i);
            const bool numbered = pick(2) == 0;
            const int n = pick(300);
            const Bytes m = numbered ? prog.Format_Program_ROM(n, pick(16)) : prog.Format_Program_EDIT(pick(16));
            const std::size_t chunk = static_cast<std::size_t>(1 + pick(400));
            const std::size_t before = validDumps;
            for (std::size_t pos = 0; pos < m.size(); pos += chunk)
                feed(std::span(m).subspan(pos, std::min(chunk, m.size() - pos)));
            ASSERT_EQ(validDumps, before + 1);
            ASSERT_EQ(expectedEdit, prog.Data);
        } else {
            const Bytes p = junk();
            feed(p);
        }
        ASSERT_FALSE(state.editor.GONOT) << "packet " << i;
        ASSERT_EQ(state.editor.EVL_EDIT.Data, expectedEdit) << "packet " << i;
        ASSERT_GE(state.synth.MIDI_CH, 0);
        ASSERT_LE(state.synth.MIDI_CH, 15);
        ASSERT_GE(state.editor.CUR_PRG, 0);
        ASSERT_LE(state.editor.CUR_PRG, 299);
        if (i % 1000 == 0) {
            for (std::size_t s = 0; s < 301; ++s)
                ASSERT_EQ(state.bank.EVL_PROG[s].Data, expectedBank[s]) << "slot " << s << " packet " << i;
        }
    }
    for (std::size_t s = 0; s < 301; ++s)
        EXPECT_EQ(state.bank.EVL_PROG[s].Data, expectedBank[s]) << s;
    EXPECT_GT(validDumps, 1000u);
    // The queued work of the junk is applied without sending anything.
    engine.PArMIDITimer_Action();
    EXPECT_FALSE(state.editor.GONOT);
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_LE(engine.PRMC().Count(), 0);
}

} // namespace
