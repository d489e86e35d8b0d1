#include "midi/BankReceive.h"
#include "midi/SysexMessages.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <numeric>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Transfers : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::ensureApp();
        rig = std::make_unique<sim::SimRig>();
        ASSERT_EQ(rig->backend->currentDest(), rig->synth.destinationRef());
        settle();
    }

    void TearDown() override { rig.reset(); sim::drainEvents(); }

    void settle() { rig->settle(); }

    static std::vector<int> range(int first, int count)
    {
        std::vector<int> v(static_cast<std::size_t>(count));
        std::iota(v.begin(), v.end(), first);
        return v;
    }

    std::unique_ptr<sim::SimRig> rig;
};

TEST_F(Transfers, TransmitUserBankSendsOneDumpPerAcknowledgement)
{
    SimSynth& synth = rig->synth;
    synth.options.noReply = true; // the test acknowledges by hand
    const auto before = synth.programs;

    rig->queue->Transmit_Bank(2);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SType->text(), "Sending to Program Locations: 201 - 300");
    EXPECT_EQ(w->PBar->maximum(), 100);
    EXPECT_TRUE(rig->app.windows.Trn_ON);
    EXPECT_EQ(synth.counters.programDumps, 0); // nothing before Start

    w->StartCom->click();
    EXPECT_FALSE(w->StartCom->isEnabled());
    settle();
    ASSERT_EQ(synth.storedOrder, std::vector<int>{200});
    EXPECT_EQ(w->Stat->text(), "Check MIDI Communication");

    for (int k = 1; k < 100; ++k) {
        settle();
        EXPECT_EQ(static_cast<int>(synth.storedOrder.size()), k) << "no dump without its acknowledgement";
        synth.sendRaw(synth.acknowledgement());
        settle();
        ASSERT_EQ(static_cast<int>(synth.storedOrder.size()), k + 1);
        ASSERT_NE(rig->transmitWindows->window(), nullptr);
        EXPECT_EQ(w->PBar->value(), k);
        const std::string name = trimName(rig->app.bank.EVL_PROG[static_cast<std::size_t>(200 + k)].Name());
        EXPECT_EQ(w->Stat->text().toStdString(), transmitStatusText(200 + k, name));
    }
    EXPECT_EQ(synth.storedOrder, range(200, 100));
    // The last acknowledgement ends the run and closes the window.
    synth.sendRaw(synth.acknowledgement());
    settle();
    EXPECT_FALSE(rig->queue->Active);
    EXPECT_FALSE(rig->app.windows.Trn_ON);
    EXPECT_EQ(rig->transmitWindows->window(), nullptr);
    EXPECT_EQ(synth.storedOrder.size(), 100u);
    // The synthesizer holds exactly what was sent, and nothing else changed.
    for (int n = 0; n < 300; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (n >= 200)
            EXPECT_EQ(synth.programs[i].Data, rig->app.bank.EVL_PROG[i].Data) << n;
        else
            EXPECT_EQ(synth.programs[i].Data, before[i].Data) << n;
    }
    // A stray acknowledgement afterwards changes nothing.
    synth.sendRaw(synth.acknowledgement());
    settle();
    EXPECT_EQ(synth.storedOrder.size(), 100u);
}

TEST_F(Transfers, ClosingTheTransmitWindowMidwaySendsNothingFurther)
{
    SimSynth& synth = rig->synth;
    synth.options.noReply = true;
    const auto before = synth.programs;
    rig->queue->Transmit_Bank(2);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    w->StartCom->click();
    for (int k = 1; k < 40; ++k) {
        synth.sendRaw(synth.acknowledgement());
        settle();
    }
    ASSERT_EQ(synth.storedOrder.size(), 40u);
    const QPointer<M_TRN> closed(w);
    w->PushButton1->click(); // Close, with the dump of location 239 in flight
    settle();
    EXPECT_FALSE(rig->app.windows.Trn_ON);
    EXPECT_EQ(rig->transmitWindows->window(), nullptr);
    EXPECT_TRUE(closed.isNull()) << "the closed window is discarded";
    for (int k = 0; k < 5; ++k) {
        synth.sendRaw(synth.acknowledgement());
        settle();
    }
    EXPECT_EQ(synth.storedOrder, range(200, 40));
    for (int n = 0; n < 300; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (n >= 200 && n < 240)
            EXPECT_EQ(synth.programs[i].Data, rig->app.bank.EVL_PROG[i].Data) << n;
        else
            EXPECT_EQ(synth.programs[i].Data, before[i].Data) << n;
    }
    // The next run starts afresh with a new window.
    synth.options.noReply = false;
    ASSERT_TRUE(rig->queue->add_Item(rig->app.bank.EVL_PROG[5], 5, 0));
    rig->queue->Show_Transmit(5, 5, false);
    M_TRN* again = rig->transmitWindows->window();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->StartCom->isEnabled());
    EXPECT_EQ(again->Stat->text(), ":");
    EXPECT_EQ(again->PBar->value(), 0);
    again->StartCom->click();
    settle();
    EXPECT_EQ(synth.storedOrder.back(), 5);
    EXPECT_EQ(rig->transmitWindows->window(), nullptr);
}

TEST_F(Transfers, AnAbandonedRunIsNeverSentByALaterRunThatQueuedNothing)
{
    SimSynth& synth = rig->synth;
    synth.options.noReply = true;
    rig->queue->Transmit_Bank(1);
    rig->transmitWindows->window()->StartCom->click();
    settle();
    ASSERT_EQ(synth.storedOrder, std::vector<int>{100});
    rig->transmitWindows->window()->PushButton1->click(); // abandoned, no acknowledgement came
    settle();

    // A later window-driven run whose caller queued nothing.
    synth.options.noReply = false;
    rig->queue->Show_Transmit(0, 0, false);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    w->StartCom->click();
    settle();
    EXPECT_EQ(synth.storedOrder, std::vector<int>{100}) << "nothing of the abandoned run is sent again";
    EXPECT_FALSE(rig->queue->Active);
    EXPECT_EQ(rig->transmitWindows->window(), nullptr) << "a run with nothing to send closes its window";

    // Nor by a direct start.
    rig->queue->StartMe(false);
    settle();
    EXPECT_EQ(synth.storedOrder, std::vector<int>{100});
}

TEST_F(Transfers, TransmitAllAgainstAnInstantlyAnsweringSynthesizer)
{
    SimSynth& synth = rig->synth;
    synth.options.splitSize = 7; // acknowledgements and all in small pieces
    rig->queue->Transmit_All();
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SType->text(), "Sending to Program Locations: 001 - 300");
    EXPECT_EQ(w->PBar->maximum(), 300);
    w->StartCom->click();
    ASSERT_TRUE(sim::processUntil([&] { return !rig->queue->Active; }, 20000));
    settle();
    EXPECT_EQ(synth.storedOrder, range(0, 300));
    for (std::size_t i = 0; i < 300; ++i)
        EXPECT_EQ(synth.programs[i].Data, rig->app.bank.EVL_PROG[i].Data) << i;
    EXPECT_EQ(rig->transmitWindows->window(), nullptr);
}

TEST_F(Transfers, CopyFlagWritesTheMirrorOnlyWhenStartIsPressed)
{
    const Block incoming = SimSynth::makeRecord(4242);
    VX_Program p;
    p.SetData(incoming);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(rig->queue->add_Item(p, 100 + i, i));
    const auto mirror = rig->app.bank.EVL_PROG;
    rig->queue->Show_Transmit(100, 199, true);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rig->app.bank.EVL_PROG, mirror);
    // Closing before Start: nothing written, nothing sent.
    w->PushButton1->click();
    settle();
    EXPECT_EQ(rig->app.bank.EVL_PROG, mirror);
    EXPECT_EQ(rig->synth.counters.programDumps, 0);

    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(rig->queue->add_Item(p, 100 + i, i));
    rig->queue->Show_Transmit(100, 199, true);
    rig->transmitWindows->window()->StartCom->click();
    for (int i = 100; i < 200; ++i)
        EXPECT_EQ(*rig->app.bank.EVL_PROG[static_cast<std::size_t>(i)].Data, incoming);
    ASSERT_TRUE(sim::processUntil([&] { return !rig->queue->Active; }));
    EXPECT_EQ(*rig->synth.programs[150].Data, incoming);
}

TEST_F(Transfers, DirectRunSelectsTheLastProgramWritten)
{
    // An exchange of locations 10 and 20 by dragging one onto the other.
    const Block was10 = *rig->app.bank.EVL_PROG[10].Data;
    const Block was20 = *rig->app.bank.EVL_PROG[20].Data;
    ASSERT_TRUE(rig->queue->add_Item(rig->app.bank.EVL_PROG[10], 20, 0));
    ASSERT_TRUE(rig->queue->add_Item(rig->app.bank.EVL_PROG[20], 10, 1));
    rig->queue->StartMe(true);
    EXPECT_EQ(*rig->app.bank.EVL_PROG[20].Data, was10);
    EXPECT_EQ(*rig->app.bank.EVL_PROG[10].Data, was20);
    ASSERT_TRUE(sim::processUntil([&] { return !rig->queue->Active; }));
    settle();
    EXPECT_EQ(rig->synth.storedOrder, (std::vector<int>{20, 10}));
    EXPECT_EQ(rig->app.editor.CUR_PRG, 10);
    EXPECT_EQ(rig->synth.currentProgram, 10); // bank select and program change reached it
    EXPECT_EQ(rig->app.editor.EVL_EDIT.Data, rig->app.bank.EVL_PROG[10].Data);
}

// A full receive: one request per reply, each program byte-identical in the
// bank mirror, progress to the end, the window closed by the last program.
struct ReceiveCase {
    const char* what;
    std::int64_t kind;
    std::size_t splitSize;
    bool splitAcrossLists;
    int delayMs;
};

class FullReceive : public Transfers, public ::testing::WithParamInterface<ReceiveCase> {};

class RecordingReceiveView : public BankReceiveView {
public:
    explicit RecordingReceiveView(BankReceiveView& inner) : m_inner(inner) {}
    void setMaximum(std::int64_t m) override { m_inner.setMaximum(m); }
    void setProgress(std::int64_t v) override { progress.push_back(v); m_inner.setProgress(v); }
    void setStatus(const std::string& t) override { status.push_back(t); m_inner.setStatus(t); }
    void closeWindow() override { ++closes; m_inner.closeWindow(); }
    std::vector<std::int64_t> progress;
    std::vector<std::string> status;
    int closes = 0;

private:
    BankReceiveView& m_inner;
};

TEST_P(FullReceive, EveryProgramArrivesByteIdentical)
{
    const ReceiveCase& c = GetParam();
    SimSynth& synth = rig->synth;
    synth.options.splitSize = c.splitSize;
    synth.options.splitAcrossLists = c.splitAcrossLists;
    synth.options.replyDelayMs = c.delayMs;
    RecordingReceiveView spy(rig->receiveWindows->view());
    rig->views.bankReceive = &spy;
    const auto mirrorBefore = rig->app.bank.EVL_PROG;
    const int first = c.kind == M_REC::kReceiveAll ? 0 : 200;
    const int count = 300 - first;

    rig->receiveWindows->ShowMe(c.kind);
    M_REC* w = rig->receiveWindows->window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SType->text(), c.kind == M_REC::kReceiveAll ? "Receive All Data" : "Receive User Data");
    EXPECT_EQ(w->PBar->maximum(), 128);
    EXPECT_EQ(rig->app.engine.Receive_TYPE, c.kind);
    w->StartCom->click();
    EXPECT_TRUE(rig->app.windows.Receive_ON);
    EXPECT_EQ(w->PBar->maximum(), count);
    EXPECT_EQ(w->Stat->text(), "Requesting Program Data");
    // A safety net only: the bank in one-byte packet lists is about 95,000
    // event-loop turns, which took two minutes sanitized on a loaded machine.
    ASSERT_TRUE(sim::processUntil([&] { return !rig->app.windows.Receive_ON; }, 600000)) << c.what;
    settle();

    EXPECT_EQ(synth.programRequestOrder, range(first, count)) << c.what;
    for (int n = 0; n < 300; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (n >= first)
            ASSERT_EQ(rig->app.bank.EVL_PROG[i].Data, synth.programs[i].Data) << c.what << " " << n;
        else
            ASSERT_EQ(rig->app.bank.EVL_PROG[i].Data, mirrorBefore[i].Data) << c.what << " " << n;
    }
    ASSERT_EQ(spy.progress.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(spy.progress.back(), count);
    EXPECT_EQ(spy.status.back(), "Program Data Received.");
    ASSERT_GE(spy.status.size(), 3u);
    EXPECT_EQ(spy.status[0], "Check MIDI Communication");
    EXPECT_EQ(spy.status[1], "Requesting Program Data");
    EXPECT_EQ(spy.status[2], "Receiving Program Data : " + std::to_string(first + 1));
    EXPECT_EQ(spy.closes, 1);
    EXPECT_EQ(rig->receiveWindows->window(), nullptr);
    EXPECT_EQ(rig->app.engine.Receive_TYPE, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullReceive,
    ::testing::Values(ReceiveCase{"all, whole packets", M_REC::kReceiveAll, 0, false, 0},
                      ReceiveCase{"user bank", M_REC::kReceiveUser, 0, false, 0},
                      ReceiveCase{"all, 7-byte packets", M_REC::kReceiveAll, 7, false, 0},
                      ReceiveCase{"all, 1-byte packets in lists of their own", M_REC::kReceiveAll, 1, true, 0},
                      ReceiveCase{"user bank, 256-byte packets, delayed", M_REC::kReceiveUser, 256, true, 1}));

TEST_F(Transfers, ClosingTheReceiveWindowEndsTheReceive)
{
    SimSynth& synth = rig->synth;
    synth.onMessage = [&](const std::vector<std::uint8_t>&) {
        if (synth.programRequestOrder.size() == 10 && rig->receiveWindows->window())
            rig->receiveWindows->window()->close();
    };
    rig->receiveWindows->ShowMe(M_REC::kReceiveAll);
    rig->receiveWindows->window()->StartCom->click();
    settle();
    settle();
    EXPECT_FALSE(rig->app.windows.Receive_ON);
    EXPECT_EQ(rig->app.engine.Receive_TYPE, 0);
    EXPECT_EQ(synth.programRequestOrder, range(0, 10));
    // The dump already asked for arrives as an ordinary program dump.
    EXPECT_EQ(rig->app.editor.CUR_PRG, 9);
    EXPECT_EQ(rig->app.editor.EVL_EDIT.Data, synth.programs[9].Data);
    // A fresh window next time.
    M_REC& again = rig->receiveWindows->M_REC();
    EXPECT_EQ(again.Stat->text(), ":");
    EXPECT_EQ(again.PBar->value(), 0);
    EXPECT_EQ(again.PBar->maximum(), 128);
}

// The receive as the bank manager or a phantom bank would run it, without a
// window: cancelled midway it stops asking, and only the programs that
// arrived (plus the one already asked for) change in the mirror.
TEST_F(Transfers, ACancelledReceiveKeepsTheUntouchedSlots)
{
    SimSynth& synth = rig->synth;
    BankReceive& receive = rig->engine->bankReceive();
    rig->views.bankReceive = nullptr;
    synth.onMessage = [&](const std::vector<std::uint8_t>&) {
        if (synth.programRequestOrder.size() == 20)
            receive.cancel();
    };
    const auto before = rig->app.bank.EVL_PROG;
    ASSERT_TRUE(receive.start(BankReceive::kReceiveUser));
    settle();
    settle();

    EXPECT_FALSE(receive.isRunning());
    EXPECT_EQ(rig->app.engine.Receive_TYPE, 0);
    EXPECT_EQ(synth.programRequestOrder, range(200, 20));
    for (int n = 0; n < 300; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const bool arrived = n >= 200 && n < 220;
        ASSERT_EQ(rig->app.bank.EVL_PROG[i].Data, arrived ? synth.programs[i].Data : before[i].Data) << n;
    }
    // The dump asked for before the cancel arrived as an ordinary program dump.
    EXPECT_EQ(rig->app.editor.CUR_PRG, 219);
}

TEST_F(Transfers, AReceiveWithNoKindChosenSendsNothing)
{
    BankReceive& receive = rig->engine->bankReceive();
    receive.choose(42);
    EXPECT_FALSE(receive.start());
    settle();
    EXPECT_FALSE(receive.isRunning());
    EXPECT_EQ(rig->synth.counters.programRequests, 0);
}

// Damaged dumps during a receive: refused whole, the mirror and the receive
// untouched, nothing further asked for. The first two travel through the
// port; the others cannot cross a MIDI wire intact and go to the dispatcher.
struct DamagedDump {
    const char* what;
    std::function<Bytes(Bytes)> damage;
    bool throughThePort;
};

class DamagedReceive : public Transfers, public ::testing::WithParamInterface<DamagedDump> {};

TEST_P(DamagedReceive, IsRefusedAndLosesNothing)
{
    const DamagedDump& c = GetParam();
    rig->synth.options.noReply = true;
    BankReceive& receive = rig->engine->bankReceive();
    ASSERT_TRUE(receive.start(BankReceive::kReceiveAll));
    settle();
    ASSERT_EQ(rig->synth.programRequestOrder, std::vector<int>{0});
    const auto before = rig->app.bank.EVL_PROG;
    const auto editBefore = rig->app.editor.EVL_EDIT.Data;

    const Bytes dump = c.damage(rig->synth.programs[0].Format_Program_ROM(0, rig->synth.channel));
    if (c.throughThePort) {
        rig->synth.sendRaw(dump);
        settle();
    } else {
        rig->engine->programs().MIDIExclRec(dump);
    }

    EXPECT_TRUE(receive.isRunning()) << c.what;
    EXPECT_EQ(rig->synth.programRequestOrder, std::vector<int>{0}) << c.what;
    for (std::size_t i = 0; i < 300; ++i)
        ASSERT_EQ(rig->app.bank.EVL_PROG[i].Data, before[i].Data) << c.what << " " << i;
    EXPECT_EQ(rig->app.editor.EVL_EDIT.Data, editBefore) << c.what;

    // The real dump still completes the step.
    rig->synth.sendRaw(rig->synth.programs[0].Format_Program_ROM(0, rig->synth.channel));
    settle();
    EXPECT_EQ(rig->app.bank.EVL_PROG[0].Data, rig->synth.programs[0].Data) << c.what;
    EXPECT_EQ(rig->synth.programRequestOrder, (std::vector<int>{0, 1})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedReceive,
    ::testing::Values(
        DamagedDump{"one byte short", [](Bytes b) { b.erase(b.begin() + 100); return b; }, true},
        DamagedDump{"one byte long", [](Bytes b) { b.insert(b.begin() + 100, 0x11); return b; }, true},
        DamagedDump{"program number 300", [](Bytes b) { b[7] = 300 % 128; b[8] = 300 / 128; return b; }, true},
        DamagedDump{"a status byte among the data", [](Bytes b) { b[200] = 0x90; return b; }, false},
        DamagedDump{"no F7 at the end", [](Bytes b) { b.back() = 0x00; return b; }, false}));

TEST_F(Transfers, ReceiveWaitsForASilentSynthesizerUntilClosed)
{
    rig->synth.options.noReply = true;
    rig->receiveWindows->ShowMe(M_REC::kReceiveUser);
    M_REC* w = rig->receiveWindows->window();
    w->StartCom->click();
    settle();
    EXPECT_TRUE(rig->app.windows.Receive_ON);
    EXPECT_EQ(w->Stat->text(), "Requesting Program Data");
    EXPECT_EQ(rig->synth.programRequestOrder, std::vector<int>{200});
    // Start stays enabled and asks for the first program again.
    EXPECT_TRUE(w->StartCom->isEnabled());
    w->StartCom->click();
    settle();
    EXPECT_EQ(rig->synth.programRequestOrder, (std::vector<int>{200, 200}));
    w->PushButton1->click();
    EXPECT_FALSE(rig->app.windows.Receive_ON);
}

TEST_F(Transfers, SeveralAcknowledgementsInOnePacketEachReleaseOneDump)
{
    SimSynth& synth = rig->synth;
    synth.options.noReply = true;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(rig->queue->add_Item(rig->app.bank.EVL_PROG[static_cast<std::size_t>(i)], i, i));
    rig->queue->StartMe(false);
    settle();
    ASSERT_EQ(synth.storedOrder.size(), 1u);
    synth.sendInOnePacket({synth.acknowledgement(), synth.acknowledgement(), synth.acknowledgement()});
    settle();
    EXPECT_EQ(synth.storedOrder, range(0, 4));
}

} // namespace
} // namespace vx
