#include "state/AppState.h"
#include "midi/DUMP_Class.h"
#include "midi/EngineViews.h"
#include "program/ProgramServices.h"
#include "midi/SysexMessages.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct RecordingSender : SysexSender {
    std::vector<Bytes> sent;
    bool online = true;
    void Send_sysex(const std::vector<std::uint8_t>& m) override { sent.push_back(m); }
    bool connected() const override { return online; }
    // Locations of the numbered dumps sent, in order.
    std::vector<int> locations() const
    {
        std::vector<int> out;
        for (const Bytes& m : sent)
            if (m.size() == sysex::kProgramDumpSize)
                out.push_back(m[7] + 128 * m[8]);
        return out;
    }
};

struct RecordingDisplay : ProgramDisplay {
    std::vector<bool> updates;
    void Display_Sound(const VX_Program&) override {}
    void UpdateBanks(bool select) override { updates.push_back(select); }
};

struct RecordingSelector : ProgramSelector {
    std::vector<std::int64_t> selected;
    bool requestExpected = false; // only a program picked during the runs is asked for
    void Select_Program(std::int64_t n, bool sendOnly, bool request) override
    {
        EXPECT_FALSE(sendOnly);
        EXPECT_EQ(request, requestExpected);
        selected.push_back(n);
    }
    std::vector<std::int64_t> shown;
    void Show_Program(std::int64_t n) override { shown.push_back(n); }
};

struct RecordingWindow : TransmitWindowView {
    AppState* app = nullptr;
    std::vector<std::string> statuses;
    int shows = 0, closes = 0;
    std::int64_t first = -1, last = -1;
    bool copy = false;
    void ShowToTransmit(std::int64_t f, std::int64_t l, bool c) override
    {
        ++shows;
        first = f;
        last = l;
        copy = c;
        app->windows.Trn_ON = true;
    }
    void advance(const std::string& s) override { statuses.push_back(s); }
    void closeWindow() override
    {
        ++closes;
        app->windows.Trn_ON = false;
    }
};

class DumpQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 300; ++i)
            app.bank.EVL_PROG[static_cast<std::size_t>(i)].SetData(SimSynth::makeRecord(i));
        window.app = &app;
        queue.setTransmitWindow(&window);
    }

    VX_Program program(int seed)
    {
        VX_Program p;
        p.SetData(SimSynth::makeRecord(seed));
        return p;
    }

    void ack(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            queue.ExecuteMe();
    }

    sim::AppFirst appFirst; // the queue's deadline timer
    AppState app;
    RecordingSender sender;
    RecordingDisplay display;
    RecordingSelector selector;
    RecordingWindow window;
    DUMP_Class queue{app, sender, display, selector};
};

TEST_F(DumpQueue, AcknowledgementWhileIdleDoesNothing)
{
    ack(3);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(selector.selected.empty());
    EXPECT_FALSE(queue.engineQueue().isActive());
}

TEST_F(DumpQueue, PasteOneProgramWritesSendsAndSelectsIt)
{
    const VX_Program p = program(900);
    ASSERT_TRUE(queue.add_Item(p, 57, 0));
    EXPECT_TRUE(queue.Active);
    queue.StartMe(true);
    EXPECT_EQ(app.bank.EVL_PROG[57].Data, p.Data);
    EXPECT_EQ(display.updates, std::vector<bool>{false});
    ASSERT_EQ(sender.locations(), std::vector<int>{57});
    EXPECT_EQ(sender.sent.front().size(), 376u);
    ack();
    EXPECT_FALSE(queue.Active);
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{57});
    EXPECT_EQ(sender.sent.size(), 1u);
}

TEST_F(DumpQueue, QueuedCopyIsTakenWhenQueued)
{
    VX_Program p = program(1);
    ASSERT_TRUE(queue.add_Item(p, 3, 0));
    p.SetData(SimSynth::makeRecord(2));
    queue.StartMe(true);
    EXPECT_EQ(*app.bank.EVL_PROG[3].Data, SimSynth::makeRecord(1));
}

TEST_F(DumpQueue, WithoutCopyTheMirrorsOwnProgramIsSent)
{
    ASSERT_TRUE(queue.add_Item(program(777), 4, 0));
    queue.StartMe(false);
    VX_Program expected = app.bank.EVL_PROG[4];
    EXPECT_EQ(sender.sent.front(), expected.Format_Program_ROM(4, 0));
    EXPECT_TRUE(display.updates.empty());
}

TEST_F(DumpQueue, WindowRunAdvancesPerAcknowledgementAndClosesAtTheEnd)
{
    queue.Transmit_Bank(2);
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.first, 200);
    EXPECT_EQ(window.last, 299);
    EXPECT_FALSE(window.copy);
    EXPECT_TRUE(queue.Transmitting);
    EXPECT_TRUE(sender.sent.empty());
    queue.StartMe(false);
    ack(99);
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i)
        expected[static_cast<std::size_t>(i)] = 200 + i;
    EXPECT_EQ(sender.locations(), expected);
    ASSERT_EQ(window.statuses.size(), 99u);
    EXPECT_EQ(window.statuses.front(), transmitStatusText(201, trimName(app.bank.EVL_PROG[201].Name())));
    EXPECT_EQ(window.statuses.front().substr(0, 12), "Sending 202 ");
    EXPECT_EQ(window.closes, 0);
    ack();
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(display.updates, std::vector<bool>{false});
    EXPECT_TRUE(selector.selected.empty());
    EXPECT_EQ(sender.sent.size(), 100u);
}

TEST_F(DumpQueue, ClosedWindowStopsTheRun)
{
    queue.Transmit_All();
    queue.StartMe(false);
    ack(10);
    window.closeWindow();
    ack(5);
    EXPECT_EQ(sender.sent.size(), 11u);
    EXPECT_FALSE(queue.Active); // the abandoned run is cleared
    queue.StartMe(false);       // a start with nothing queued sends none of it
    EXPECT_EQ(sender.sent.size(), 11u);
    // The next run starts from a clean queue.
    ASSERT_TRUE(queue.add_Item(program(5), 7, 0));
    queue.StartMe(false);
    ack();
    EXPECT_EQ(sender.locations().back(), 7);
    EXPECT_FALSE(queue.Active);
}

TEST_F(DumpQueue, ShorterRunAfterALongOneUsesOnlyItsSlots)
{
    queue.Transmit_All();
    queue.StartMe(false);
    ack(300);
    sender.sent.clear();
    ASSERT_TRUE(queue.add_Item(program(1), 10, 0));
    ASSERT_TRUE(queue.add_Item(program(2), 11, 1));
    queue.StartMe(false);
    ack(5);
    EXPECT_EQ(sender.locations(), (std::vector<int>{10, 11}));
    EXPECT_EQ(selector.selected.back(), 11);
}

TEST_F(DumpQueue, SlotsLeftOutOfARunAreSkippedNotSentStale)
{
    // An earlier run filled slots 0-4.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 100 + i, i));
    queue.StartMe(false);
    ack(5);
    sender.sent.clear();
    // A new run that skips slots 0 and 2 (records that could not be loaded).
    ASSERT_TRUE(queue.add_Item(program(50), 201, 1));
    ASSERT_TRUE(queue.add_Item(program(51), 203, 3));
    queue.StartMe(true);
    EXPECT_NE(*app.bank.EVL_PROG[100].Data, SimSynth::makeRecord(50)); // stale slot 0 not written
    ack(3);
    EXPECT_EQ(sender.locations(), (std::vector<int>{201, 203}));
    EXPECT_EQ(selector.selected.back(), 203);
}

TEST_F(DumpQueue, RunsStartedWhileOneWaitsAreSentAfterItWholeAndInOrder)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 10 + i, i));
    queue.StartMe(true);
    // Two more runs while the first waits for the acknowledgement of 10.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(queue.add_Item(program(20 + i), 40 + i, i));
    queue.StartMe(true);
    ASSERT_TRUE(queue.add_Item(program(30), 11, 0));
    queue.StartMe(true);
    EXPECT_EQ(sender.locations(), std::vector<int>{10}) << "one dump out at a time";
    // The lists show every run's programs at once.
    EXPECT_EQ(*app.bank.EVL_PROG[40].Data, SimSynth::makeRecord(20));
    EXPECT_EQ(*app.bank.EVL_PROG[11].Data, SimSynth::makeRecord(30));
    ack(5);
    EXPECT_TRUE(queue.isWriting());
    EXPECT_TRUE(selector.selected.empty()) << "nothing is selected while a run is in line";
    ack();
    EXPECT_EQ(sender.locations(), (std::vector<int>{10, 11, 12, 40, 41, 11}));
    // Location 11 written twice: both dumps carry what the lists show.
    EXPECT_EQ(sender.sent[1], sender.sent[5]);
    EXPECT_FALSE(queue.isWriting());
    EXPECT_FALSE(queue.Active);
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{11});
}

TEST_F(DumpQueue, AWindowRunStartedWhileADirectRunWaitsTakesItsTurn)
{
    ASSERT_TRUE(queue.add_Item(program(1), 5, 0));
    ASSERT_TRUE(queue.add_Item(program(2), 6, 1));
    queue.StartMe(true);
    queue.Transmit_Bank(1);
    queue.StartMe(false);   // the window's Start
    EXPECT_EQ(sender.locations(), std::vector<int>{5});
    ack();
    EXPECT_TRUE(window.statuses.empty()) << "the window advances only with its own run";
    ack();   // the direct run ends, the bank begins
    EXPECT_TRUE(selector.selected.empty());
    EXPECT_EQ(sender.locations().back(), 100);
    ack(99);
    EXPECT_EQ(window.statuses.size(), 99u);
    EXPECT_EQ(window.closes, 0);
    ack();
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(sender.sent.size(), 102u);
    EXPECT_TRUE(selector.selected.empty()) << "a window-driven run selects nothing";
    EXPECT_FALSE(queue.Active);
}

TEST_F(DumpQueue, ARunInLineBehindAClosedWindowIsNotKeptWaiting)
{
    queue.Transmit_Bank(0);
    queue.StartMe(false);
    ack(3);
    ASSERT_TRUE(queue.add_Item(program(1), 250, 0));
    queue.StartMe(true);   // in line behind the bank
    window.closeWindow();
    ack();   // the dump in flight answered: the abandoned bank leaves, the paste begins
    EXPECT_EQ(sender.locations(), (std::vector<int>{0, 1, 2, 3, 250}));
    ack();
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{250});

    // Closed with its dump's acknowledgement still on its way: the next run
    // asks the synthesizer first, and that acknowledgement releases nothing.
    queue.Transmit_Bank(2);
    queue.StartMe(false);
    window.closeWindow();
    ASSERT_TRUE(queue.add_Item(program(2), 251, 0));
    ASSERT_TRUE(queue.add_Item(program(3), 252, 1));
    queue.StartMe(true);
    EXPECT_EQ(sender.locations().back(), 200);
    EXPECT_EQ(sender.sent.back(), sysex::identityRequest());
    ack();
    EXPECT_EQ(sender.locations().back(), 200) << "the window's late acknowledgement";
    queue.synthAnswered();
    EXPECT_EQ(sender.locations().back(), 251);
    ack();
    EXPECT_EQ(sender.locations().back(), 252);
    ack();
    EXPECT_FALSE(queue.isWriting());

    // Closed once its last dump was answered: nothing is owed, nothing asked.
    queue.Transmit_Bank(1);
    queue.StartMe(false);
    ack();
    window.closeWindow();
    ack();
    ASSERT_TRUE(queue.add_Item(program(4), 253, 0));
    queue.StartMe(true);
    EXPECT_EQ(sender.locations().back(), 253);
}

TEST_F(DumpQueue, AnAnswerToARequestMadeBeforeAWriteNeverReplacesIt)
{
    // Two requests for program 31 before a write of it, one after.
    queue.programAsked(31);
    queue.programAsked(31);
    queue.programAsked(50);
    ASSERT_TRUE(queue.writeOne(program(1), 31, false));
    EXPECT_FALSE(queue.takesAnswer(31)) << "the write is on its way";
    queue.programAsked(31);
    ack();
    ASSERT_FALSE(queue.isWriting());
    EXPECT_FALSE(queue.takesAnswer(31)) << "the second answer owed from before the write";
    EXPECT_TRUE(queue.takesAnswer(31)) << "the answer to the request made after it";
    EXPECT_TRUE(queue.takesAnswer(50)) << "no write of 50";
    EXPECT_TRUE(queue.takesAnswer(31)) << "an answer nobody asked for (the panel)";
}

TEST_F(DumpQueue, AReceiveEndsTheGuardOfTheProgramsItReplaced)
{
    fakes::FakeMessageBoxes messages;
    queue.setMessages(&messages);
    ASSERT_TRUE(queue.writeOne(program(1), 31, false));
    queue.Deadline_Action();
    ASSERT_EQ(messages.messages.size(), 1u);
    queue.synthAnswered();
    ASSERT_TRUE(queue.holdsWrite(31));
    EXPECT_FALSE(queue.takesAnswer(31));
    queue.replacedBySynth(31);
    EXPECT_FALSE(queue.holdsWrite(31));
    EXPECT_TRUE(queue.takesAnswer(31));
}

TEST_F(DumpQueue, APickDuringTheRunsIsSelectedAndAskedForWhenTheyHaveEnded)
{
    EXPECT_FALSE(queue.holdPick(7)) << "nothing to wait for";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 20 + i, i));
    queue.StartMe(true);
    EXPECT_TRUE(queue.holdPick(21));
    EXPECT_TRUE(queue.holdPick(22));   // the last pick wins
    ack(2);
    EXPECT_TRUE(selector.selected.empty());
    selector.requestExpected = true;
    ack();
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{22});
    EXPECT_FALSE(queue.holdPick(7));
}

TEST_F(DumpQueue, AWriteOfOneWaitsItsTurnAndOnlyTheOneMadeCurrentIsSelectedAtTheEnd)
{
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 20 + i, i));
    queue.StartMe(true);
    EXPECT_TRUE(queue.holdPick(5));
    // A rename: in line, and it leaves the current program alone.
    ASSERT_TRUE(queue.writeOne(program(60), 40, false));
    // The Write Program dialog: current at once on screen, a later choice than the pick.
    ASSERT_TRUE(queue.writeOne(program(77), 150, true));
    EXPECT_EQ(selector.shown, std::vector<std::int64_t>{150});
    EXPECT_EQ(app.bank.EVL_PROG[40].Data, program(60).Data) << "the lists show both at once";
    EXPECT_EQ(app.bank.EVL_PROG[150].Data, program(77).Data);
    EXPECT_EQ(sender.locations(), std::vector<int>{20});
    ack(3);
    EXPECT_EQ(sender.locations(), (std::vector<int>{20, 21, 40, 150}));
    EXPECT_TRUE(selector.selected.empty());
    ack();
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{150}) << "selected once stored; the held pick is gone";
    EXPECT_FALSE(queue.isWriting());
    EXPECT_FALSE(queue.writeOne(program(1), 300, true));
    EXPECT_EQ(sender.locations().size(), 4u);
}

TEST_F(DumpQueue, AnEditDuringARunKeepsItsEndFromChangingTheCurrentProgram)
{
    app.editor.EVL_EDIT.SetData(SimSynth::makeRecord(500));
    for (const bool edited : {false, true}) {
        selector.selected.clear();
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(queue.add_Item(program(i), 20 + i, i));
        queue.StartMe(true);
        if (edited)
            app.editor.EVL_EDIT.storeParamValue(40, app.editor.EVL_EDIT.VX_Decode()[40] + 1);
        ack(2);
        EXPECT_EQ(selector.selected, edited ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{21});
    }
}

TEST_F(DumpQueue, LocationsAreHeldUntilTheirDumpIsAcknowledged)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 30 + i, i));
    queue.StartMe(true);
    ASSERT_TRUE(queue.add_Item(program(9), 90, 0));
    queue.StartMe(true);
    struct Case {
        int acks;
        std::vector<int> held;
    };
    const Case cases[] = {{0, {30, 31, 32, 90}}, {1, {31, 32, 90}}, {2, {32, 90}}, {3, {90}}, {4, {}}};
    int done = 0;
    for (const Case& c : cases) {
        ack(c.acks - done);
        done = c.acks;
        std::vector<int> held;
        for (int n = 0; n < 300; ++n)
            if (queue.holdsWrite(n))
                held.push_back(n);
        EXPECT_EQ(held, c.held) << "after " << c.acks << " acknowledgements";
    }
}

TEST_F(DumpQueue, OffLineARunWritesTheMirrorOnlyAndNothingWaits)
{
    sender.online = false;
    ASSERT_TRUE(queue.add_Item(program(1), 20, 0));
    ASSERT_TRUE(queue.add_Item(program(2), 21, 1));
    queue.StartMe(true);
    EXPECT_EQ(*app.bank.EVL_PROG[20].Data, SimSynth::makeRecord(1));
    EXPECT_EQ(*app.bank.EVL_PROG[21].Data, SimSynth::makeRecord(2));
    EXPECT_EQ(display.updates, std::vector<bool>{false});
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(queue.isWriting());
    EXPECT_FALSE(queue.Active);
    EXPECT_FALSE(queue.holdPick(7)) << "a pick acts at once";
    EXPECT_FALSE(queue.deadlineTimer().isActive());
    EXPECT_TRUE(queue.holdsWrite(20)) << "the synthesizer's own program 21 would replace the one written";
    EXPECT_FALSE(queue.holdsWrite(22));
}

TEST_F(DumpQueue, AfterADeadlineNoAcknowledgementIsTakenUntilTheSynthesizerAnswers)
{
    fakes::FakeMessageBoxes messages;
    queue.setMessages(&messages);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 40 + i, i));
    queue.StartMe(true);
    ack();
    ASSERT_EQ(sender.locations(), (std::vector<int>{40, 41}));
    EXPECT_TRUE(queue.deadlineTimer().isActive());
    EXPECT_TRUE(queue.holdPick(9));

    selector.requestExpected = true;
    queue.Deadline_Action();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages.front().find("042 "), std::string::npos) << messages.messages.front();
    EXPECT_NE(messages.messages.front().find("043 "), std::string::npos);
    EXPECT_EQ(messages.messages.front().find("041 "), std::string::npos);
    EXPECT_EQ(sender.sent.back(), sysex::identityRequest()) << "the queue asks before it goes on";
    EXPECT_FALSE(queue.isWriting());
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{9}) << "the held pick is carried out";
    EXPECT_TRUE(queue.holdsWrite(41));
    EXPECT_TRUE(queue.holdsWrite(42));
    EXPECT_FALSE(queue.holdsWrite(40));

    // A run started meanwhile waits; a late acknowledgement releases nothing.
    ASSERT_TRUE(queue.add_Item(program(9), 90, 0));
    queue.StartMe(true);
    ack();
    EXPECT_EQ(sender.locations(), (std::vector<int>{40, 41}));
    queue.synthAnswered();
    EXPECT_EQ(sender.locations(), (std::vector<int>{40, 41, 90}));
    selector.selected.clear();
    selector.requestExpected = false;
    ack();
    EXPECT_EQ(selector.selected, std::vector<std::int64_t>{90});
    EXPECT_FALSE(queue.deadlineTimer().isActive());

    // No answer to the question either: after its own deadline the run
    // waiting in line ends unsent, with one message.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(queue.add_Item(program(i), 60 + i, i));
    queue.StartMe(true);
    queue.Deadline_Action();
    ASSERT_EQ(messages.messages.size(), 2u);
    ASSERT_TRUE(queue.add_Item(program(5), 70, 0));
    ASSERT_TRUE(queue.add_Item(program(6), 71, 1));
    queue.StartMe(true);
    EXPECT_EQ(sender.locations().back(), 60);
    queue.Deadline_Action();
    EXPECT_EQ(sender.locations().back(), 60) << "nothing more is sent";
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_NE(messages.messages.back().find("071 "), std::string::npos) << messages.messages.back();
    EXPECT_NE(messages.messages.back().find("072 "), std::string::npos) << messages.messages.back();
    EXPECT_FALSE(queue.isWriting());
    EXPECT_FALSE(queue.deadlineTimer().isActive());
    EXPECT_TRUE(queue.holdsWrite(70));

    // The next write asks first; an acknowledgement before the answer is a
    // late one and releases nothing.
    ASSERT_TRUE(queue.add_Item(program(8), 80, 0));
    queue.StartMe(true);
    EXPECT_EQ(sender.sent.back(), sysex::identityRequest());
    EXPECT_TRUE(queue.deadlineTimer().isActive());
    ack();
    EXPECT_EQ(sender.locations().back(), 60);
    queue.synthAnswered();
    EXPECT_EQ(sender.locations().back(), 80);
    EXPECT_EQ(queue.deadlineTimer().interval(), queue.deadlineMs());
}

TEST_F(DumpQueue, ARunEndedAtADeadlineWithOthersInLineIsToldOnceWithTheirFate)
{
    fakes::FakeMessageBoxes messages;
    queue.setMessages(&messages);
    auto startRun = [&](int first) {
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(queue.add_Item(program(first + i), first + i, i));
        queue.StartMe(true);
    };
    // A silent synthesizer: the first run's deadline, then the inquiry's.
    startRun(10);
    startRun(20);
    queue.Deadline_Action();
    EXPECT_TRUE(messages.messages.empty()) << "the run in line waits for the answer, and so does the word";
    EXPECT_EQ(sender.sent.back(), sysex::identityRequest());
    queue.Deadline_Action();
    ASSERT_EQ(messages.messages.size(), 1u) << "every run ends with one message";
    for (const char* shown : {"011 ", "012 ", "021 ", "022 "})
        EXPECT_NE(messages.messages.front().find(shown), std::string::npos) << shown;
    EXPECT_FALSE(queue.isWriting());

    // A synthesizer that answers: the first run is told, the next one is written.
    messages.messages.clear();
    queue.synthAnswered();
    startRun(30);
    startRun(40);
    queue.Deadline_Action();
    EXPECT_TRUE(messages.messages.empty());
    queue.synthAnswered();
    EXPECT_EQ(sender.locations().back(), 40);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages.front().find("031 "), std::string::npos);
    EXPECT_EQ(messages.messages.front().find("041 "), std::string::npos);
}

TEST_F(DumpQueue, RunsEndedTogetherNameEveryProgramInTheirOneMessage)
{
    fakes::FakeMessageBoxes messages;
    queue.setMessages(&messages);
    for (const auto& [first, count] : {std::pair{10, 5}, std::pair{50, 10}, std::pair{200, 5}}) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(queue.add_Item(program(i), first + i, i));
        queue.StartMe(true);
    }
    queue.Deadline_Action();
    queue.Deadline_Action(); // the inquiry is not answered either
    ASSERT_EQ(messages.messages.size(), 1u);
    const std::string& told = messages.messages.front();
    for (const char* line : {"\n011 ", "\n015 ", "\n051 ", "\n055 "})
        EXPECT_NE(told.find(line), std::string::npos) << line << told;
    EXPECT_NE(told.find("\n... 10 more: 056-060, 201-205\n"), std::string::npos) << told;
}

TEST_F(DumpQueue, AWindowRunPastItsDeadlineClosesItsWindowAndNamesTheBankShortly)
{
    fakes::FakeMessageBoxes messages;
    queue.setMessages(&messages);
    queue.Transmit_Bank(2);
    queue.StartMe(false);
    queue.Deadline_Action();
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(queue.isWriting());
    ASSERT_EQ(messages.messages.size(), 1u);
    const std::string& told = messages.messages.front();
    EXPECT_EQ(told.rfind("The synthesizer did not confirm these programs:\n\n201 ", 0), 0u) << told;
    EXPECT_NE(told.find("\n210 "), std::string::npos) << told;
    EXPECT_EQ(told.find("\n211 "), std::string::npos) << told;
    EXPECT_NE(told.find("\n... 89 more, up to\n300 "), std::string::npos) << told;

    // The user closed the window of a run: it ends without a word.
    messages.messages.clear();
    queue.synthAnswered();
    queue.Transmit_Bank(0);
    queue.StartMe(false);
    window.closeWindow();
    queue.Deadline_Action();
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DumpQueue, BadItemsAreRefusedAndChangeNothing)
{
    VX_Program none;
    VX_Program shortRecord;
    shortRecord.SetData(Bytes(100, 0));
    struct Case {
        const VX_Program* p;
        std::int64_t location, slot;
    };
    const VX_Program good = program(1);
    const Case cases[] = {{&good, -1, 0}, {&good, 300, 0},   {&good, 0, -1},
                          {&good, 0, 1001}, {&none, 0, 0}, {&shortRecord, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FALSE(queue.add_Item(*c.p, c.location, c.slot));
    EXPECT_FALSE(queue.Active);
    EXPECT_TRUE(queue.add_Item(good, 299, 1000));
}

TEST_F(DumpQueue, BankNumbersOutsideTheThreeBanksDoNothing)
{
    queue.Transmit_Bank(3);
    queue.Transmit_Bank(-1);
    EXPECT_EQ(window.shows, 0);
    EXPECT_FALSE(queue.Active);
}

TEST(DumpQueueText, NamesAreTrimmedAndNumbersThreeDigits)
{
    EXPECT_EQ(trimName("  PAD  "), "PAD");
    EXPECT_EQ(trimName("            "), "");
    EXPECT_EQ(transmitStatusText(0, "A B"), "Sending 001 A B");
    EXPECT_EQ(transmitStatusText(299, "X"), "Sending 300 X");
}

} // namespace
} // namespace vx
