#include <gtest/gtest.h>

#include "ProtoFakes.h"
#include "state/AppState.h"
#include "midi/Engine.h"
#include "midi/ModuleNew.h"
#include "midi/SysexMessages.h"
#include "params/ParamTable.h"
#include "program/VX_Program.h"

using vxtest::Bytes;

namespace {

Bytes header(std::uint8_t function, std::uint8_t channel = 0)
{
    return {0xF0, 0x42, std::uint8_t(0x30 | channel), 0x00, 0x01, 0x18, function};
}

Bytes record(std::uint8_t fill, const std::string& name = "TEST PROGRAM")
{
    Bytes r(316, fill & 0x3F);
    for (std::size_t i = 0; i < 12 && i < name.size(); ++i)
        r[i] = std::uint8_t(name[i]);
    r[12] = 3;   // category
    return r;
}

Bytes editDump(const Bytes& rec)
{
    vx::VX_Program p;
    p.Data = rec;
    return p.Format_Program_EDIT(0);
}

Bytes programDump(const Bytes& rec, std::int64_t n)
{
    vx::VX_Program p;
    p.Data = rec;
    return p.Format_Program_ROM(n, 0);
}

Bytes paramMessage(std::int64_t id, std::int64_t sid, std::int64_t value)
{
    return vx::sysex::paramChange(id, sid, value, 0);
}

Bytes globalDump(std::uint8_t fill)
{
    Bytes m = header(0x51);
    for (int i = 0; i < 256; ++i)
        m.push_back(i % 8 == 0 ? 0 : fill);
    m.push_back(0xF7);
    return m;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::sim::ensureApp();
        fakes.attachLists();
        engine.setBackend(&backend);
    }

    void feed(const Bytes& packet) { engine.SysexFilter(packet); }

    vx::AppState state;
    vxtest::FakeViews fakes{&state.engine.ON_LINE};
    vx::EngineViews views = fakes.table();
    vxtest::FakeBackend backend;
    vx::Engine engine{state, views};
};

// --- Senders ---------------------------------------------------------------

TEST_F(EngineTest, RequestsClearTheOnLineFlagOnlyForCurrentAndGlobal)
{
    state.engine.ON_LINE = true;
    engine.midi().Send_REQUEST(28, 5);
    EXPECT_TRUE(state.engine.ON_LINE);
    EXPECT_FALSE(engine.midi().onLineTimer().isActive());
    engine.midi().Send_REQUEST(16, 0);
    EXPECT_FALSE(state.engine.ON_LINE);
    EXPECT_TRUE(engine.midi().onLineTimer().isActive());
    state.engine.ON_LINE = true;
    engine.midi().Send_REQUEST(14, 0);
    EXPECT_FALSE(state.engine.ON_LINE);
    engine.midi().Send_REQUEST(99, 0);
    ASSERT_EQ(backend.sysex().size(), 3u);
    EXPECT_EQ(backend.sysex()[0], (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x05, 0x00, 0xF7}));
}

TEST_F(EngineTest, TheRequestAfterQuitWasRefusedIsSwallowedOnce)
{
    state.engine.MIDI_DIS = true;
    engine.midi().Send_REQUEST(16, 0);
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_FALSE(state.engine.MIDI_DIS);
    engine.midi().Send_REQUEST(16, 0);
    EXPECT_EQ(backend.sent.size(), 1u);
}

TEST_F(EngineTest, ParameterSendersUseTheTableAndTheChannel)
{
    state.synth.MIDI_CH = 2;
    const auto& d = vx::kProgramParams[20];
    engine.midi().Send_Param(20, -24);
    engine.midi().Send_Param(234, 1);
    engine.midi().Send_Param(-1, 1);
    engine.midi().Send_GlobalParam(176, 1);
    engine.midi().Send_GlobalParam(3, 300);
    const auto s = backend.sysex();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], vx::sysex::paramChange(d.mID, d.sID, -24, 2));
    EXPECT_EQ(s[1], (Bytes{0xF0, 0x42, 0x32, 0x00, 0x01, 0x18, 0x41, 0x09, 0x00, 0x03, 0x00, 0x2C, 0x02, 0x00, 0xF7}));
}

namespace {

// An oscillator type the selected model does not have is held to its last
// type on the parameter sender's road: shown, kept and sent alike; a type
// the model has, and every other value, go as they are.
TEST_F(EngineTest, AnOscillatorTypeChangeIsHeldToTheSelectedModel)
{
    state.editor.EVL_EDIT.SetData(record(1));
    const auto& type = vx::kProgramParams[28];
    const auto& cutoff = vx::kProgramParams[20];
    for (const bool arc : {false, true}) {
        SCOPED_TRACE(arc);
        state.synth.VX_ARC = arc;
        state.synth.VX_ORG = !arc;
        const std::int64_t last = arc ? 138 : 127;
        engine.senders().Execute_Param_Send(28, 200);
        EXPECT_EQ(backend.sysex().back(), vx::sysex::paramChange(type.mID, type.sID, last, 0));
        EXPECT_EQ(state.editor.EVL_EDIT.VX_Decode()[28], last);
        engine.senders().sendWithoutTwin(28, 131);
        EXPECT_EQ(backend.sysex().back(), vx::sysex::paramChange(type.mID, type.sID, arc ? 131 : 127, 0));
        engine.senders().Execute_Param_Send(28, 64);
        EXPECT_EQ(backend.sysex().back(), vx::sysex::paramChange(type.mID, type.sID, 64, 0));
        engine.senders().Execute_Param_Send(20, -24);
        EXPECT_EQ(backend.sysex().back(), vx::sysex::paramChange(cutoff.mID, cutoff.sID, -24, 0));
    }
}

} // namespace

TEST_F(EngineTest, ProgramSelectionAndChannelMessagesKeepDataBytesBelow80)
{
    engine.midi().Send_BNPR(299);
    engine.midi().Send_BNPR(300);
    engine.midi().Send_CC(0xB0, 0x80, 0);
    engine.midi().Send_CC(0x40, 0, 0);
    engine.midi().Send_PR(0xC0, 200);
    ASSERT_EQ(backend.sent.size(), 3u);
    EXPECT_EQ(backend.sent[0].bytes, (Bytes{0xB0, 0x00, 0x00}));
    EXPECT_EQ(backend.sent[1].bytes, (Bytes{0xB0, 0x20, 0x02}));
    EXPECT_EQ(backend.sent[2].bytes, (Bytes{0xC0, 0x64}));
}

TEST_F(EngineTest, TheChannelChooserSetsTheChannelItTellsTheSynthesizer)
{
    state.synth.MIDI_CH = 4;
    engine.midi().SetMidiChan(16);
    EXPECT_EQ(state.synth.MIDI_CH, 15);
    ASSERT_EQ(backend.sent.size(), 36u);
    EXPECT_EQ(backend.sent[0].bytes, (Bytes{0xB4, 0x63, 0x03}));
    backend.sent.clear();
    engine.midi().SetMidiChan(0);   // "All Channels" leaves the channel
    EXPECT_EQ(state.synth.MIDI_CH, 15);
    EXPECT_EQ(backend.sent.size(), 38u);
    backend.sent.clear();
    engine.midi().SetMidiChan(17);
    EXPECT_TRUE(backend.sent.empty());
}

TEST_F(EngineTest, PollMarksOffLineAndSendsTheIdentityRequest)
{
    state.windows.Win_MIDI_IO = 1;
    state.engine.ON_LINE = true;
    engine.midi().Poll();
    EXPECT_FALSE(state.engine.ON_LINE);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"setup.offline"}));
    ASSERT_EQ(backend.sysex().size(), 1u);
    EXPECT_EQ(backend.sysex()[0], (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
}

// --- Identity reply ---------------------------------------------------------

TEST_F(EngineTest, AnIdentityReplyFromTheSynthesizerSetsChannelAndOnLine)
{
    state.windows.Win_MIDI_IO = 1;
    feed(Bytes{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x42, 0x18, 0x00, 0x01, 0x00, 0xF7});
    EXPECT_EQ(state.synth.MIDI_CH, 5);
    EXPECT_TRUE(state.engine.ON_LINE);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"setup.online"}));
    EXPECT_FALSE(state.editor.GONOT);
}

TEST_F(EngineTest, AnIdentityReplyWithADeviceNumberAbove15KeepsTheChannel)
{
    state.synth.MIDI_CH = 2;
    feed(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x42, 0x18, 0xF7});
    EXPECT_EQ(state.synth.MIDI_CH, 2);
    EXPECT_TRUE(state.engine.ON_LINE);
}

TEST_F(EngineTest, AnIdentityReplyFromAnotherDeviceOnlySaysSo)
{
    state.windows.Win_MIDI_IO = 1;
    feed(Bytes{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x41, 0x18, 0xF7});
    EXPECT_EQ(state.synth.MIDI_CH, 0);
    EXPECT_FALSE(state.engine.ON_LINE);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"setup.status Connected - Device Unknown"}));
    fakes.log.clear();
    feed(Bytes{0xF0, 0x7E, 0x05, 0x06, 0xF7});   // too short to check
    EXPECT_TRUE(fakes.log.empty());
}

// Which bytes of an identity reply are checked: each byte of a good reply
// changed on its own, and what the program then makes of it.
TEST_F(EngineTest, AnIdentityReplyIsCheckedOnItsIdentityMakerAndFamilyBytes)
{
    enum Outcome { Ignored, Unknown, OnLine };
    struct Row {
        std::size_t byte;
        Outcome outcome;
        std::int64_t channel;
    };
    const Bytes good{0xF0, 0x7E, 0x05, 0x06, 0x02, 0x42, 0x18, 0x00, 0x01, 0x00, 0xF7};
    for (const Row& row : {Row{1, Ignored, 0}, Row{2, OnLine, 4}, Row{3, Ignored, 0}, Row{4, OnLine, 5},
                           Row{5, Unknown, 0}, Row{6, Unknown, 0}, Row{7, OnLine, 5}, Row{8, OnLine, 5},
                           Row{9, OnLine, 5}}) {
        state.synth.MIDI_CH = 0;
        state.engine.ON_LINE = false;
        state.windows.Win_MIDI_IO = 1;
        fakes.log.clear();
        Bytes reply = good;
        reply[row.byte] ^= 0x01;
        feed(reply);
        EXPECT_EQ(state.engine.ON_LINE, row.outcome == OnLine) << "byte " << row.byte;
        EXPECT_EQ(state.synth.MIDI_CH, row.channel) << "byte " << row.byte;
        const std::vector<std::string> said =
            row.outcome == Ignored ? std::vector<std::string>{}
            : row.outcome == Unknown ? std::vector<std::string>{"setup.status Connected - Device Unknown"}
                                     : std::vector<std::string>{"setup.online"};
        EXPECT_EQ(fakes.log, said) << "byte " << row.byte;
    }
}

TEST_F(EngineTest, TheIndicatorShowsOffLine500msAfterAnUnansweredRequest)
{
    state.engine.ON_LINE = true;
    engine.midi().Send_REQUEST(16, 0);
    EXPECT_EQ(engine.midi().onLineTimer().interval(), 500);
    EXPECT_TRUE(engine.midi().onLineTimer().isSingleShot());
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.indicator.empty(); }, 2000));
    EXPECT_EQ(fakes.indicator, (std::vector<std::string>{"OFF-LINE"}));
}

TEST_F(EngineTest, TheIndicatorShowsOnLineWhenTheAnswerCameInTime)
{
    engine.midi().Send_REQUEST(16, 0);
    feed(editDump(record(1)));
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.indicator.empty(); }, 2000));
    EXPECT_EQ(fakes.indicator, (std::vector<std::string>{"ON-LINE"}));
}

// --- Dispatcher ---------------------------------------------------------------

TEST_F(EngineTest, ACurrentProgramDumpIsLoadedShownAndMarksOnLine)
{
    const Bytes rec = record(7);
    bool guardDuringDisplay = false;
    fakes.onDisplay = [&] { guardDuringDisplay = state.editor.GONOT; };
    feed(editDump(rec));
    EXPECT_EQ(state.editor.EVL_EDIT.Data, rec);
    EXPECT_TRUE(state.engine.ON_LINE);
    ASSERT_EQ(fakes.displayed.size(), 1u);
    EXPECT_TRUE(guardDuringDisplay);
    EXPECT_FALSE(state.editor.GONOT);
}

TEST_F(EngineTest, ACurrentProgramDumpOfTheWrongLengthOnlyMarksOnLine)
{
    engine.requests().WRITE_ADD_toLIB = true;
    for (std::size_t size : {373u, 375u}) {
        state.engine.ON_LINE = false;
        Bytes m = header(0x40);
        m.resize(size - 1, 0);
        m.push_back(0xF7);
        feed(m);
        EXPECT_TRUE(state.engine.ON_LINE);
    }
    EXPECT_FALSE(state.editor.EVL_EDIT.Data.has_value());
    EXPECT_TRUE(fakes.displayed.empty());
    EXPECT_TRUE(engine.requests().WRITE_ADD_toLIB);
}

TEST_F(EngineTest, AProgramDumpOutsideAReceiveBecomesTheCurrentProgram)
{
    state.windows.Win_Lib = true;
    const Bytes rec = record(9);
    feed(programDump(rec, 57));
    EXPECT_EQ(state.editor.CUR_PRG, 57);
    EXPECT_EQ(state.bank.EVL_PROG[57].Data, rec);
    EXPECT_EQ(state.editor.EVL_EDIT.Data, rec);
    // Its row selected and its category lit in both bank lists.
    const std::string category = std::to_string(state.bank.EVL_PROG[57].category());
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"pane.RefreshMe", "manager.RefreshMe", "pane.select 57",
                                                   "pane.category " + category, "manager.select 57",
                                                   "manager.category " + category, "display"}));
    EXPECT_FALSE(state.engine.ON_LINE);
}

// Picks, the user's edits, a model switch and the synthesizer's answers, in
// the order they happen: each answer lands in the editor (the current
// program), in the lists only, or nowhere.
TEST_F(EngineTest, AnAnswerLandsInTheEditorOnlyForThePickThatIsStillTheLast)
{
    enum Kind { Pick, Edit, Switch, Answer };
    enum Lands { Editor, Lists, Nowhere };
    struct Step {
        Kind kind;
        std::int64_t n = 0;
        Lands lands = Editor;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"the pick's answer, nothing done since", {{Pick, 10}, {Answer, 10, Editor}}},
        {"an answer the synthesizer sent of its own", {{Answer, 30, Editor}}},
        {"an edit since the pick", {{Pick, 10}, {Edit}, {Answer, 10, Lists}}},
        {"an edit before the pick", {{Edit}, {Pick, 10}, {Answer, 10, Editor}}},
        {"a later pick", {{Pick, 10}, {Pick, 20}, {Answer, 10, Lists}, {Answer, 20, Editor}}},
        {"the same program picked again after another",
         {{Pick, 10}, {Pick, 20}, {Pick, 10}, {Answer, 10, Lists}, {Answer, 20, Lists}, {Answer, 10, Editor}}},
        // The synthesizer answers in order: an answer it never sent is not
        // waited for once a later one came.
        {"an earlier answer lost", {{Pick, 10}, {Pick, 20}, {Answer, 20, Editor}, {Pick, 10}, {Answer, 10, Editor}}},
        {"a model switch since the pick", {{Pick, 10}, {Switch}, {Answer, 10, Nowhere}}},
        {"a pick after a model switch", {{Pick, 10}, {Switch}, {Pick, 20}, {Answer, 10, Nowhere}, {Answer, 20, Editor}}},
    };
    std::uint8_t fill = 1;
    for (const Case& c : cases) {
        vx::AppState app;
        vx::EngineViews table = fakes.table();
        vx::Engine picker{app, table};
        picker.setBackend(&backend);
        for (std::size_t n = 0; n < 300; ++n)
            app.bank.EVL_PROG[n].Data = record(0, "LISTED");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            switch (s.kind) {
            case Pick:
                picker.programs().Select_Program(s.n, false, true);
                break;
            case Edit:
                ++app.editor.editCount;
                app.editor.EVL_EDIT.Data = record(++fill, "EDITED");
                break;
            case Switch:
                picker.programs().bankMirrorReplaced();
                break;
            case Answer: {
                const Bytes answer = record(++fill, "ANSWER");
                const auto listed = app.bank.EVL_PROG[static_cast<std::size_t>(s.n)].Data;
                const auto edit = app.editor.EVL_EDIT.Data;
                const std::int64_t current = app.editor.CUR_PRG;
                picker.SysexFilter(programDump(answer, s.n));
                const std::string at = std::string(c.name) + ", step " + std::to_string(i + 1);
                EXPECT_EQ(app.bank.EVL_PROG[static_cast<std::size_t>(s.n)].Data, s.lands == Nowhere ? listed : answer)
                    << at;
                EXPECT_EQ(app.editor.EVL_EDIT.Data, s.lands == Editor ? answer : edit) << at;
                EXPECT_EQ(app.editor.CUR_PRG, s.lands == Editor ? s.n : current) << at;
                break;
            }
            }
        }
    }
}

TEST_F(EngineTest, AProgramDumpAbove299ChangesNothing)
{
    Bytes m = programDump(record(9), 0);
    m[7] = 0x2C;   // 300
    m[8] = 0x02;
    feed(m);
    m[7] = 0x7F;   // 16383
    m[8] = 0x7F;
    feed(m);
    EXPECT_EQ(state.editor.CUR_PRG, 0);
    EXPECT_FALSE(state.editor.EVL_EDIT.Data.has_value());
    EXPECT_FALSE(state.bank.EVL_PROG[300].Data.has_value());
    EXPECT_TRUE(fakes.log.empty());
}

TEST_F(EngineTest, AUserBankReceiveStepsByTheDumpsProgramNumber)
{
    state.windows.Receive_ON = true;
    state.engine.Receive_TYPE = 299;
    feed(programDump(record(1), 200));
    EXPECT_EQ(fakes.progress, 1);
    EXPECT_EQ(fakes.receiveStatus, "Receiving Program Data : 201");
    ASSERT_EQ(backend.sysex().size(), 1u);
    EXPECT_EQ(backend.sysex()[0], (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x49, 0x01, 0xF7}));
    EXPECT_EQ(state.editor.CUR_PRG, 0);
    EXPECT_TRUE(fakes.displayed.empty());

    feed(programDump(record(2), 299));
    EXPECT_EQ(fakes.progress, 100);
    EXPECT_EQ(fakes.receiveStatus, "Program Data Received.");
    EXPECT_EQ(fakes.log.back(), "receive.close");
    EXPECT_FALSE(state.windows.Receive_ON);
    EXPECT_EQ(backend.sysex().size(), 1u);
    EXPECT_EQ(state.bank.EVL_PROG[299].Data, record(2));
}

TEST_F(EngineTest, AReceiveOfAllProgramsFollowsAnUnexpectedNumber)
{
    state.windows.Receive_ON = true;
    state.engine.Receive_TYPE = 199;
    feed(programDump(record(1), 150));
    EXPECT_EQ(fakes.progress, 151);
    EXPECT_EQ(backend.sysex().back(), (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x17, 0x01, 0xF7}));
}

TEST_F(EngineTest, AnAcknowledgementReleasesOnlyAnActiveTransmission)
{
    feed(header(0x23));
    EXPECT_EQ(fakes.executes, 0);
    fakes.transmitActive = true;
    Bytes ack = header(0x23);
    ack.push_back(0xF7);
    feed(ack);
    EXPECT_EQ(fakes.executes, 1);
    state.windows.WriteSnd_Win = true;
    feed(ack);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"write.closetimer"}));
}

TEST_F(EngineTest, AParameterChangeIsQueuedWithItsRawValue)
{
    feed(Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x03, 0x00, 0x05, 0x01, 0x7F, 0x7F, 0x7F, 0xF7});
    ASSERT_EQ(engine.PRMC().Count(), 1);
    EXPECT_EQ(engine.PRMC().ID(0), 3);
    EXPECT_EQ(engine.PRMC().SID(0), 133);
    EXPECT_EQ(engine.PRMC().VALX(0), 2097151);
    EXPECT_TRUE(engine.applyTimer().isActive());
    EXPECT_EQ(engine.applyTimer().interval(), 10);
    EXPECT_TRUE(engine.applyTimer().isSingleShot());
    EXPECT_FALSE(state.editor.GONOT);
}

TEST_F(EngineTest, AGlobalDumpReplacesTheGlobalBlock)
{
    state.windows.Win_MIDI_IO = 1;
    feed(globalDump(0x22));
    EXPECT_EQ(state.synth.GlobalObj.size(), 224u);
    EXPECT_EQ(state.synth.GlobalObj[0], 0x22);
    EXPECT_TRUE(state.engine.ON_LINE);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"setup.online", "globals 224"}));
}

TEST_F(EngineTest, MessagesOfAnotherMakerOrModelAreIgnored)
{
    for (std::size_t byte : {1u, 3u, 4u, 5u}) {
        Bytes g = globalDump(0x22);
        g[byte] ^= 0x01;
        feed(g);
        Bytes e = editDump(record(5));
        e[byte] ^= 0x01;
        feed(e);
    }
    EXPECT_EQ(state.synth.GlobalObj, vx::Block(176, 0));
    EXPECT_FALSE(state.editor.EVL_EDIT.Data.has_value());
    EXPECT_FALSE(state.engine.ON_LINE);
    // The channel nibble is not checked.
    Bytes other = editDump(record(5));
    other[2] = 0x3B;
    feed(other);
    EXPECT_EQ(state.editor.EVL_EDIT.Data, record(5));
}

TEST_F(EngineTest, ShortAndUnknownMessagesLeaveEverythingAndClearTheGuard)
{
    for (const Bytes& m : {Bytes{0xF0, 0xF7}, Bytes{0xF0, 0x42, 0x30, 0xF7}, header(0x7A),
                           Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x02, 0xF7}}) {
        feed(m);
        Bytes closed = m;
        closed.push_back(0xF7);
        feed(closed);
        EXPECT_FALSE(state.editor.GONOT);
    }
    EXPECT_EQ(engine.PRMC().Count(), 0);
    EXPECT_TRUE(fakes.log.empty());
}

// --- Program selection and lists -------------------------------------------------

TEST_F(EngineTest, SelectingAProgramShowsSelectsAndRequestsIt)
{
    state.bank.EVL_PROG[150].Data = record(4);
    engine.programs().Select_Program(150, false, true);
    EXPECT_EQ(state.editor.CUR_PRG, 150);
    EXPECT_EQ(state.editor.EVL_EDIT.Data, record(4));
    ASSERT_EQ(backend.sent.size(), 4u);
    EXPECT_EQ(backend.sent[1].bytes, (Bytes{0xB0, 0x20, 0x01}));
    EXPECT_EQ(backend.sent[2].bytes, (Bytes{0xC0, 51}));
    EXPECT_EQ(backend.sent[3].bytes, (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x16, 0x01, 0xF7}));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"display", "pane.select 150", "pane.category 3"}));
}

TEST_F(EngineTest, SelectingMinusOneOrOutsideTheBankDoesNothing)
{
    for (std::int64_t n : {-1, 300, 1000}) {
        engine.programs().Select_Program(n, false, true);
        engine.programs().Select_Program(n, true, true);
    }
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_TRUE(fakes.log.empty());
}

TEST_F(EngineTest, SelectingWithSendOnlySendsTheStoredProgramToTheEditBuffer)
{
    state.editor.CUR_PRG = 7;
    state.bank.EVL_PROG[20].Data = record(6);
    engine.programs().Select_Program(20, true, true);
    EXPECT_EQ(state.editor.CUR_PRG, 7);
    ASSERT_EQ(backend.sysex().size(), 1u);
    EXPECT_EQ(backend.sysex()[0], editDump(record(6)));
    EXPECT_EQ(state.editor.EVL_EDIT.Data, record(6));
}

TEST_F(EngineTest, UpdateBanksTouchesTheBankManagerOnlyWhileItIsOpen)
{
    engine.programs().UpdateBanks(false);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"pane.RefreshMe"}));
}

TEST_F(EngineTest, PopMenuCountsSeparatorsAndSkippedTextsInTheIndex)
{
    fakes.popups.chooseCaption = "Paste";
    EXPECT_EQ(engine.programs().PopMenu({"Copy", "-", "", "Paste"}, 30, 40), 3);
    ASSERT_EQ(fakes.popups.lastEntries.size(), 3u);
    EXPECT_EQ(fakes.popups.lastEntries[0].caption, "Copy");
    EXPECT_TRUE(fakes.popups.lastEntries[1].separator);
    EXPECT_EQ(fakes.popups.lastEntries[2].caption, "Paste");
    EXPECT_EQ(fakes.popups.lastPlace.x, 30);
    EXPECT_EQ(fakes.popups.lastPlace.y, 40);
    fakes.popups.chooseCaption.clear();
    EXPECT_EQ(engine.programs().PopMenu({"Copy", "-", "", "Paste"}, 0, 0), -1);
}

// --- Apply timer --------------------------------------------------------------------

TEST_F(EngineTest, ReceivedChangesAreShownInOrderByTheApplyTimer)
{
    state.editor.EVL_EDIT.Data = record(0);
    const auto& d = vx::kProgramParams[26];   // PORTAMENTO TIME 0-127
    for (int v : {10, 20, 30})
        feed(paramMessage(d.mID, d.sID, v));
    feed(paramMessage(7, 99, 5));   // no such parameter
    EXPECT_TRUE(fakes.shown.empty());
    ASSERT_TRUE(vx::sim::processUntil([&] { return fakes.shown.size() == 3; }));
    EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{26, 10}, {26, 20}, {26, 30}}));
    EXPECT_EQ((*state.editor.EVL_EDIT.Data)[26], 30);
    EXPECT_EQ(engine.PRMC().Count(), 0);
    EXPECT_FALSE(state.editor.GONOT);
    EXPECT_TRUE(backend.sent.empty());
}

TEST_F(EngineTest, ReceivedValuesKeepTheirSignRule)
{
    const auto& band = vx::kProgramParams[201];
    const auto& tr = vx::kProgramParams[20];
    feed(paramMessage(band.mID, band.sID, 1024));
    feed(paramMessage(band.mID, band.sID, 32767));
    feed(paramMessage(tr.mID, tr.sID, -24));
    engine.PArMIDITimer_Action();
    EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{201, 1024}, {201, 32767}, {20, -24}}));
}

TEST_F(EngineTest, AProgramChangeDropsTheChangesOfTheProgramLeftAndKeepsTheLaterOnes)
{
    // Changes that arrived before the program change belong to the program
    // left: neither shown over the new program nor stored into its record.
    // Those after it are applied after it.
    state.bank.EVL_PROG[104].Data = record(2);
    const auto& d = vx::kProgramParams[26];
    const auto& before = vx::kProgramParams[27];
    feed(paramMessage(d.mID, d.sID, 55));
    feed(paramMessage(before.mID, before.sID, 9));
    feed(Bytes{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x01, 0xC0, 0x05});
    feed(paramMessage(d.mID, d.sID, 66));
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.shown.empty(); }));
    EXPECT_EQ(state.editor.CUR_PRG, 104);
    ASSERT_FALSE(fakes.log.empty());
    EXPECT_EQ(fakes.log.front(), "display");
    EXPECT_EQ(fakes.displayed.front(), record(2));
    EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{26, 66}}));
    EXPECT_EQ((*state.editor.EVL_EDIT.Data)[static_cast<std::size_t>(d.Offset)], 66);
    EXPECT_EQ((*state.editor.EVL_EDIT.Data)[static_cast<std::size_t>(before.Offset)], 2);
    EXPECT_EQ(engine.PRMC().Count(), 0);
    EXPECT_FALSE(state.editor.GONOT);
}

TEST_F(EngineTest, AnIgnoredProgramChangeDropsNoChange)
{
    state.editor.EVL_EDIT.Data = record(0);
    const auto& d = vx::kProgramParams[26];
    feed(paramMessage(d.mID, d.sID, 55));
    feed(Bytes{0xB0, 0x20, 0x03});   // bank 3: programs above 299
    feed(Bytes{0xC0, 0x05});
    engine.PArMIDITimer_Action();
    EXPECT_EQ(state.editor.CUR_PRG, 0);
    EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{26, 55}}));
}

TEST_F(EngineTest, AProgramChangeNamingNoProgramChangesNothing)
{
    feed(Bytes{0xC0, 0x00});
    engine.PArMIDITimer_Action();
    EXPECT_EQ(state.editor.CUR_PRG, 0);
    EXPECT_TRUE(fakes.log.empty());
}

// --- Pending operations ---------------------------------------------------------------

TEST_F(EngineTest, OneReplyCompletesLibraryThenWriteAndASecondOnlyLoads)
{
    engine.requests().req_DUMP_toWRITE();
    engine.requests().req_DUMP_toLIB();
    ASSERT_EQ(backend.sysex().size(), 2u);
    EXPECT_EQ(backend.sysex()[0], (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x10, 0xF7}));
    feed(editDump(record(8, "FROM SYNTH")));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"display", "library 3", "write.show"}));
    ASSERT_EQ(fakes.libraryAdds.size(), 1u);
    EXPECT_EQ(fakes.libraryAdds[0], record(8, "FROM SYNTH"));
    fakes.log.clear();
    feed(editDump(record(9)));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"display"}));
    // The time-out still fires and finds nothing pending.
    ASSERT_TRUE(vx::sim::processUntil([&] { return !engine.requests().timer().isActive(); }, 3000));
    EXPECT_TRUE(fakes.messageBoxes.messages.empty());
}

TEST_F(EngineTest, ThePhantomStoreGetsNameAndCategoryAndAsks)
{
    engine.requests().req_DUMP_toPhan();
    feed(editDump(record(8, "PHANTOM ONE ")));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"display", "phantom PHANTOM ONE  3 ask"}));
}

TEST_F(EngineTest, WithNoReplyTheUserIsToldToCheckTheConnection)
{
    state.editor.EVL_EDIT.Data = record(1);
    engine.requests().req_DUMP_toLIB();
    engine.requests().req_DUMP_toPhan();
    engine.requests().req_DUMP_toWRITE();
    EXPECT_EQ(engine.requests().timer().interval(), 1000);
    EXPECT_TRUE(engine.requests().timer().isSingleShot());
    ASSERT_TRUE(vx::sim::processUntil([&] { return fakes.log.size() >= 3; }, 3000));
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"message Check connection.", "message Check connection.",
                                                   "write.show"}));
    EXPECT_TRUE(fakes.libraryAdds.empty());
    EXPECT_FALSE(engine.requests().WRITE_ADD_toLIB || engine.requests().WRITE_ADD_toPHAN
                 || engine.requests().WRITE_ADD_toWRITE);
    fakes.log.clear();
    feed(editDump(record(2)));   // late: only loads
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"display"}));
}

TEST_F(EngineTest, ASwallowedRequestEndsWithCheckConnection)
{
    state.engine.MIDI_DIS = true;
    engine.requests().req_DUMP_toLIB();
    EXPECT_TRUE(backend.sent.empty());
    ASSERT_TRUE(vx::sim::processUntil([&] { return !fakes.messageBoxes.messages.empty(); }, 3000));
    EXPECT_EQ(fakes.messageBoxes.messages, (std::vector<std::string>{"Check connection."}));
}

// --- Parameter senders and commands -------------------------------------------------------

TEST_F(EngineTest, ALinkedChangeSendsTheParameterThenItsTwin)
{
    state.editor.PAR_SYNC = true;
    struct Case { std::int64_t index, twin; };
    for (const Case c : {Case{20, 100}, Case{100, 20}, Case{95, 175}, Case{175, 95}, Case{96, 16}, Case{16, 96}}) {
        backend.sent.clear();
        fakes.shown.clear();
        engine.senders().SendParamChange(1, c.index, 5);
        const auto& a = vx::kProgramParams[std::size_t(c.index)];
        const auto& b = vx::kProgramParams[std::size_t(c.twin)];
        ASSERT_EQ(backend.sysex().size(), 2u) << c.index;
        EXPECT_EQ(backend.sysex()[0], vx::sysex::paramChange(a.mID, a.sID, 5, 0));
        EXPECT_EQ(backend.sysex()[1], vx::sysex::paramChange(b.mID, b.sID, 5, 0));
        EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{c.index, 5}, {c.twin, 5}}));
    }
    for (std::int64_t single : {0, 15, 176, 233}) {
        backend.sent.clear();
        engine.senders().SendParamChange(1, single, 1);
        EXPECT_EQ(backend.sysex().size(), 1u) << single;
    }
}

TEST_F(EngineTest, TheEchoGuardShowsButSendsNothingAndHidesTheTwin)
{
    state.editor.PAR_SYNC = true;
    state.editor.GONOT = true;
    engine.senders().SendParamChange(1, 20, 5);
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{20, 5}}));
}

TEST_F(EngineTest, AnEditIsKeptInTheEditProgramsRecord)
{
    state.editor.EVL_EDIT.Data = record(0);
    engine.senders().SendParamChange(1, 26, 99);
    EXPECT_EQ((*state.editor.EVL_EDIT.Data)[26], 99);
    EXPECT_EQ(engine.senders().CurParNo, vx::kProgramParams[26].Group);
}

TEST_F(EngineTest, APopUpChangeUsesTheChosenValueOrNothing)
{
    // The pop-up reads the parameter's range and texts from the parameter model.
    state.VX.Construct_Parameters();
    fakes.popups.answer = -99999;
    engine.senders().SendParamChange(99, 26, 127);
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_TRUE(fakes.shown.empty());
    // An oscillator type opens the chooser, which sends its choice itself.
    engine.senders().SendParamChange(99, 28, 127);
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_EQ(fakes.oscChooser.shownFor, (std::vector<std::int64_t>{28}));
    fakes.popups.answer = 42;
    engine.senders().SendParamChange(99, 26, 127);
    EXPECT_EQ(fakes.shown, (std::vector<std::pair<std::int64_t, std::int64_t>>{{26, 42}}));
    EXPECT_EQ(backend.sysex().size(), 1u);
}

TEST_F(EngineTest, AnArpeggiatorStepSendsOnlyThatStep)
{
    engine.senders().SendArpChange(0, 0x80, 1);
    engine.senders().SendArpChange(7, 0x80, 0);
    engine.senders().SendArpChange(8, 0, 0);
    ASSERT_EQ(backend.sysex().size(), 2u);
    EXPECT_EQ(backend.sysex()[0], (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x08, 0x00, 0x0B, 0x00, 0x01, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(backend.sysex()[1], (Bytes{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 0x08, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(fakes.shown.front(), (std::pair<std::int64_t, std::int64_t>{232, 0x80}));
}

TEST_F(EngineTest, AGlobalChangeIsShownOnlyInAnOpenWindowAndSentUnlessGuarded)
{
    engine.senders().SendGlobalChange(1, 3, 7);
    EXPECT_TRUE(fakes.log.empty());
    EXPECT_EQ(backend.sysex().size(), 1u);
    state.windows.Win_Main = 1;
    state.editor.GONOT = true;
    engine.senders().SendGlobalChange(1, 3, 8);
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"globalshow 3=8"}));
    EXPECT_EQ(backend.sysex().size(), 1u);
}

TEST_F(EngineTest, ButtonCommandsRunTheirAction)
{
    struct Case { std::int64_t command; std::vector<std::string> log; std::size_t sent; };
    const Case cases[] = {
        {1003, {"page 3"}, 0}, {1000, {"page 0"}, 0}, {1021, {}, 0}, {776, {"lastchanged"}, 0},
        {99, {}, 0}, {70, {"named Send"}, 0}, {106, {"named Global"}, 0}, {200, {"named Piano"}, 0},
        {503, {"open 503"}, 0}, {800, {"open 800"}, 0}, {71, {}, 1}, {104, {}, 1}, {9999, {}, 0},
    };
    for (const auto& c : cases) {
        fakes.log.clear();
        backend.sent.clear();
        engine.senders().SendCommandMessage(0, c.command);
        EXPECT_EQ(fakes.log, c.log) << c.command;
        EXPECT_EQ(backend.sent.size(), c.sent) << c.command;
    }
    EXPECT_TRUE(engine.requests().WRITE_ADD_toWRITE);
}

TEST_F(EngineTest, IndexesOutsideTheTablesAreRefused)
{
    state.editor.EVL_EDIT.Data = record(0);
    const auto before = state.editor.EVL_EDIT.Data;
    for (std::int64_t index : {std::int64_t{-1}, std::int64_t{234}, std::int64_t{301}, std::int64_t{1} << 40}) {
        engine.senders().SendParamChange(1, index, 1);
        engine.senders().Execute_Param_Send(index, 1);
        engine.senders().SendGlobalChange(1, index < 0 ? index : index + 200, 1);
    }
    EXPECT_TRUE(backend.sent.empty());
    EXPECT_TRUE(fakes.shown.empty());
    EXPECT_EQ(state.editor.EVL_EDIT.Data, before);
}

TEST(EngineWithoutBackend, SendsNothingAndStillKeepsItsState)
{
    vx::sim::ensureApp();
    vx::AppState state;
    vx::EngineViews views;   // no window exists yet
    vx::Engine engine{state, views};
    engine.midi().Send_REQUEST(16, 0);
    engine.midi().Send_BNPR(5);
    engine.paramSink().SendParamChange(1, 26, 3);
    engine.senders().SendCommandMessage(0, 1003);
    engine.SysexFilter(editDump(record(1)));
    EXPECT_EQ(state.editor.EVL_EDIT.Data, record(1));
    EXPECT_TRUE(state.engine.ON_LINE);
    EXPECT_FALSE(state.editor.GONOT);
}

} // namespace
