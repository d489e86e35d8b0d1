// Changes the synthesizer sends while the user turns its knobs or picks its
// programs, received by the program as main() builds it. The apply one-shot
// runs on a clock the test moves by hand, so nothing here depends on how fast
// the machine is: the synthesizer's messages are delivered at once at each
// instant of that clock, and the one-shot ends when the clock reaches its end.

#include "support/WindowRig.h"

#include "editor/EditX.h"
#include "midi/Engine.h"
#include "midi/SysexMessages.h"
#include "params/ParamTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

namespace vx {
namespace {

using wiringtest::openAndFindSynth;
using wiringtest::Outside;

// The apply one-shot on a clock of milliseconds that only the test moves.
class HandClock final : public ApplyTimer {
public:
    explicit HandClock(Engine& engine) : m_engine(engine) { m_engine.setApplyTimer(this); }
    ~HandClock() override { m_engine.setApplyTimer(nullptr); }

    void start(int ms) override { m_due = m_now + ms; }
    void stop() override { m_due = -1; }
    bool isActive() const override { return m_due >= 0; }

    std::int64_t now() const { return m_now; }
    // Moves the clock to t, ending the one-shot on the way when it is due
    // (then calling `ended` with the time it ended).
    void advanceTo(std::int64_t t, const std::function<void(std::int64_t)>& ended = {})
    {
        while (m_due >= 0 && m_due <= t) {
            m_now = m_due;
            m_due = -1;
            m_engine.PArMIDITimer_Action();
            if (ended)
                ended(m_now);
        }
        m_now = t;
    }

private:
    Engine& m_engine;
    std::int64_t m_now = 0;
    std::int64_t m_due = -1;
};

struct Received {
    Outside outside;
    std::unique_ptr<VortaluxApp> app;
    std::unique_ptr<HandClock> clock;

    Received()
    {
        app = outside.makeApp();
        if (!openAndFindSynth(*app))
            return;
        sim::processUntil([&] { return !outside.service.hasPendingInput(); });
        sim::drainEvents();
        clock = std::make_unique<HandClock>(app->context().engine());
        // The synthesizer's edit buffer starts as the editor's edit program.
        outside.synth.editBuffer.SetData(edit().GetData());
    }

    AppState& state() { return app->state(); }
    const VX_Program& edit() { return app->state().editor.EVL_EDIT; }
    std::int64_t control(int index) { return state().VX.ParV[static_cast<std::size_t>(index)].xValue; }
    // What the synthesizer sent reaches the program now.
    void deliver() { outside.service.flush(); }
};

// --- A stream of knob changes ---------------------------------------------------

// The first change turns one knob; the rest turn three others in turn, so a
// change lost from the front of the stream leaves the first knob stale.
constexpr int kFirstKnob = 19;                 // UNISON SPREAD 0-127
constexpr int kOtherKnobs[] = {26, 47, 48};    // PORTAMENTO TIME, CUTOFF, RESONANCE 0-127

// One change every intervalMs of the clock (0: all at one instant), count changes.
class ReceivedStream : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ReceivedStream, IsShownWithinTheApplyDelayAndEndsWithTheLastValues)
{
    const auto [intervalMs, count] = GetParam();
    Received r;
    ASSERT_TRUE(r.clock);
    SimSynth& synth = r.outside.synth;

    const std::int64_t before = r.control(kFirstKnob);
    const std::int64_t first = before == 127 ? 0 : 127;
    std::int64_t shownAt = -1;
    auto ended = [&](std::int64_t t) {
        if (shownAt < 0 && r.control(kFirstKnob) == first)
            shownAt = t;
    };

    std::map<int, std::int64_t> last;
    for (int i = 0; i < count; ++i) {
        r.clock->advanceTo(std::int64_t{i} * intervalMs, ended);
        const int knob = i == 0 ? kFirstKnob : kOtherKnobs[i % 3];
        const std::int64_t value = i == 0 ? first : (i * 37) % 128;
        synth.turnKnob(knob, value);
        r.deliver();
        last[knob] = value;
    }
    const std::int64_t end = r.clock->now() + Engine::kApplyDelayMs;
    r.clock->advanceTo(end, ended);

    EXPECT_GE(shownAt, 0) << "the first change was never shown";
    EXPECT_LE(shownAt, Engine::kApplyDelayMs) << "the first change waited for the stream to pause";
    const std::vector<std::int64_t> values = r.edit().VX_Decode();
    for (const auto& [knob, value] : last) {
        EXPECT_EQ(values.at(static_cast<std::size_t>(knob)), value) << "edit record, parameter " << knob;
        EXPECT_EQ(r.control(knob), value) << "control, parameter " << knob;
    }
    // The edit record holds the synthesizer's values, so a save writes what it plays.
    EXPECT_EQ(r.edit().GetData(), synth.editBuffer.GetData());
    EXPECT_EQ(r.app->context().engine().PRMC().Count(), 0);
    EXPECT_FALSE(r.state().editor.GONOT);
}

INSTANTIATE_TEST_SUITE_P(IntervalsAndCounts, ReceivedStream,
                         ::testing::Combine(::testing::Values(0, 2, 5, 9), ::testing::Values(1, 50, 2500, 5000)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Every" + std::to_string(std::get<0>(info.param)) + "ms" +
                                    std::to_string(std::get<1>(info.param)) + "Changes";
                         });

// --- What arrives within one apply delay -------------------------------------------

// Something the synthesizer sends: a program chosen on its panel (bank select
// and program change), its edit buffer as a dump, or a knob turned.
struct Arrival {
    enum class Kind { ProgramChange, EditDump, Knob } kind;
    int number;            // program, record seed or parameter index
    std::int64_t value = 0; // the knob's value
};

struct ArrivalOrder {
    const char* name;
    std::vector<Arrival> arrivals;
};

void PrintTo(const ArrivalOrder& o, std::ostream* os)
{
    *os << o.name;
}

class WithinOneApplyDelay : public ::testing::TestWithParam<ArrivalOrder> {};

TEST_P(WithinOneApplyDelay, EverythingIsAppliedInTheOrderItArrived)
{
    Received r;
    ASSERT_TRUE(r.clock);
    SimSynth& synth = r.outside.synth;
    for (std::size_t n = 0; n < 300; ++n)
        synth.programs[n].SetData(r.state().bank.EVL_PROG[n].GetData());

    // What the editor should show at the end: each arrival applied in turn.
    VX_Program expected;
    expected.SetData(r.edit().GetData());
    std::int64_t current = r.state().editor.CUR_PRG;
    std::int64_t t = 0;
    for (const Arrival& a : GetParam().arrivals) {
        r.clock->advanceTo(t++);
        switch (a.kind) {
        case Arrival::Kind::ProgramChange:
            synth.selectProgramOnPanel(a.number);
            expected.SetData(synth.programs[static_cast<std::size_t>(a.number)].GetData());
            current = a.number;
            break;
        case Arrival::Kind::EditDump:
            synth.editBuffer.SetData(SimSynth::makeRecord(a.number));
            synth.sendRaw(synth.editBuffer.Format_Program_EDIT(synth.channel));
            expected.SetData(synth.editBuffer.GetData());
            break;
        case Arrival::Kind::Knob:
            synth.turnKnob(a.number, a.value);
            expected.storeParamValue(a.number, a.value);
            break;
        }
        r.deliver();
    }
    ASSERT_LT(t, Engine::kApplyDelayMs);
    r.clock->advanceTo(t + Engine::kApplyDelayMs);

    EXPECT_EQ(r.edit().GetData(), expected.GetData());
    EXPECT_EQ(r.edit().GetData(), synth.editBuffer.GetData()) << "the editor shows what the synthesizer plays";
    EXPECT_EQ(r.app->editor()->displayName().toStdString(), expected.trimName());
    EXPECT_EQ(r.state().editor.CUR_PRG, current);
    EXPECT_FALSE(r.state().editor.GONOT);
}

using Kind = Arrival::Kind;

INSTANTIATE_TEST_SUITE_P(
    Orders, WithinOneApplyDelay,
    ::testing::Values(
        ArrivalOrder{"ProgramChangeThenDump", {{Kind::ProgramChange, 120}, {Kind::EditDump, 8001}}},
        ArrivalOrder{"DumpThenProgramChange", {{Kind::EditDump, 8001}, {Kind::ProgramChange, 120}}},
        ArrivalOrder{"ProgramChangeKnobDump", {{Kind::ProgramChange, 120}, {Kind::Knob, 26, 5}, {Kind::EditDump, 8001}}},
        ArrivalOrder{"ProgramChangeDumpKnob", {{Kind::ProgramChange, 120}, {Kind::EditDump, 8001}, {Kind::Knob, 26, 5}}},
        ArrivalOrder{"KnobProgramChangeDump", {{Kind::Knob, 26, 5}, {Kind::ProgramChange, 120}, {Kind::EditDump, 8001}}},
        ArrivalOrder{"DumpBetweenTwoProgramChanges",
                     {{Kind::ProgramChange, 120}, {Kind::EditDump, 8001}, {Kind::ProgramChange, 130}}}),
    [](const ::testing::TestParamInfo<ArrivalOrder>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx
