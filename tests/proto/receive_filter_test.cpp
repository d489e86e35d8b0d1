#include <gtest/gtest.h>

#include "ProtoFakes.h"
#include "state/AppState.h"
#include "midi/ReceiveFilter.h"

using vxtest::Bytes;

namespace {

struct Client : vx::ReceiveFilterClient {
    std::vector<Bytes> messages;
    int programChanges = 0;
    void MIDIExclRec(std::span<const std::uint8_t> m) override { messages.emplace_back(m.begin(), m.end()); }
    void programChangeReceived() override { ++programChanges; }
};

class ReceiveFilterTest : public ::testing::Test {
protected:
    vx::AppState state;
    vxtest::FakeViews fakes;
    vx::EngineViews views = fakes.table();
    Client client;
    vx::ReceiveFilter filter{state.synth, state.windows, views, client};

    void feed(const Bytes& packet) { filter.SysexFilter(packet); }

    static Bytes dump(std::size_t size, std::uint8_t function)
    {
        Bytes m(size, 0x11);
        m[0] = 0xF0;
        m[1] = 0x42; m[2] = 0x30; m[3] = 0x00; m[4] = 0x01; m[5] = 0x18;
        m[6] = function;
        m.back() = 0xF7;
        return m;
    }
};

TEST_F(ReceiveFilterTest, ClockStartAndStopDoNothingAndLightNoLamp)
{
    for (const Bytes& p : {Bytes{0xF8}, Bytes{0xFA}, Bytes{0xFC}, Bytes{}, Bytes{0xFE}})
        feed(p);
    EXPECT_EQ(fakes.lampsIn, 0);
    EXPECT_TRUE(client.messages.empty());
    EXPECT_EQ(client.programChanges, 0);
}

TEST_F(ReceiveFilterTest, ADumpSplitInTwoPacketsIsDispatchedOnceAtTheEnd)
{
    const Bytes d = dump(376, 0x4C);
    feed(Bytes(d.begin(), d.begin() + 256));
    EXPECT_TRUE(client.messages.empty());
    feed(Bytes(d.begin() + 256, d.end()));
    ASSERT_EQ(client.messages.size(), 1u);
    EXPECT_EQ(client.messages[0], d);
    EXPECT_EQ(fakes.lampsIn, 2);
}

TEST_F(ReceiveFilterTest, ReassemblesFromOneSevenAnd256ByteChunks)
{
    const Bytes d = dump(374, 0x40);
    for (std::size_t chunk : {1u, 7u, 256u}) {
        client.messages.clear();
        for (std::size_t pos = 0; pos < d.size(); pos += chunk)
            feed(Bytes(d.begin() + pos, d.begin() + std::min(d.size(), pos + chunk)));
        ASSERT_EQ(client.messages.size(), 1u) << chunk;
        EXPECT_EQ(client.messages[0], d);
    }
}

TEST_F(ReceiveFilterTest, OtherPacketsBetweenPiecesDoNotDisturbTheMessage)
{
    const Bytes d = dump(264, 0x51);
    feed(Bytes(d.begin(), d.begin() + 100));
    feed(Bytes{0xF8});
    feed(Bytes{0x90, 0x3C, 0x64});
    feed(Bytes{0xB0, 0x07, 0x40});
    feed(Bytes(d.begin() + 100, d.end()));
    ASSERT_EQ(client.messages.size(), 1u);
    EXPECT_EQ(client.messages[0], d);
}

TEST_F(ReceiveFilterTest, SeveralMessagesInOnePacketAreDispatchedOneByOne)
{
    const Bytes a{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 2, 0, 5, 0, 64, 0, 0, 0xF7};
    const Bytes b{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x41, 2, 0, 6, 0, 1, 0, 0, 0xF7};
    Bytes both = a;
    both.insert(both.end(), b.begin(), b.end());
    feed(both);
    ASSERT_EQ(client.messages.size(), 2u);
    EXPECT_EQ(client.messages[0], a);
    EXPECT_EQ(client.messages[1], b);
}

TEST_F(ReceiveFilterTest, AStrayContinuationRedispatchesNothing)
{
    feed(Bytes{0x01, 0x02, 0xF7});   // nothing ever begun: ignored, no lamp
    EXPECT_EQ(fakes.lampsIn, 0);
    const Bytes d{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x23, 0xF7};
    feed(d);
    ASSERT_EQ(client.messages.size(), 1u);
    feed(Bytes{0x05, 0xF7});
    feed(Bytes{0xF7});
    EXPECT_EQ(client.messages.size(), 1u);
}

TEST_F(ReceiveFilterTest, AnEndlessMessageStaysBounded)
{
    feed(Bytes{0xF0, 0x42});
    const Bytes chunk(4096, 0x11);
    for (int i = 0; i < 64; ++i)
        feed(chunk);
    feed(Bytes{0xF7});
    EXPECT_TRUE(client.messages.empty());
    // The next message arrives normally.
    const Bytes d{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x23, 0xF7};
    feed(d);
    ASSERT_EQ(client.messages.size(), 1u);
}

TEST_F(ReceiveFilterTest, ProgramSelectionIsRecordedForTheApplyTimer)
{
    feed(Bytes{0xB0, 0x20, 0x02});
    feed(Bytes{0xC0, 0x0A});
    EXPECT_EQ(client.programChanges, 1);
    EXPECT_EQ(filter.selectedProgram(), 209);
    EXPECT_EQ(fakes.lampsIn, 2);

    filter.midi_sBn = 0;
    feed(Bytes{0xC0, 0x00});
    EXPECT_EQ(filter.selectedProgram(), -1);

    feed(Bytes{0xB0, 0x20, 0x05});   // bank 5 names no program of the bank mirror
    feed(Bytes{0xC0, 0x01});
    EXPECT_EQ(filter.selectedProgram(), -1);
}

TEST_F(ReceiveFilterTest, AChannelMessageOfSeveralInOnePacketIsWalkedInThrees)
{
    feed(Bytes{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x01, 0xC0, 0x05});
    EXPECT_EQ(filter.midi_sBn, 1);
    EXPECT_EQ(filter.midi_Spr, 5);
    EXPECT_EQ(filter.selectedProgram(), 104);
    EXPECT_EQ(client.programChanges, 1);
    EXPECT_EQ(fakes.lampsIn, 0);
    // Truncated at every length: never read past the end.
    const Bytes full{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x01, 0xC0, 0x05};
    for (std::size_t n = 4; n <= full.size(); ++n)
        filter.SysexFilter(std::span(full).first(n));
}

TEST_F(ReceiveFilterTest, TruncatedChannelMessagesChangeNothingAndLightNoLamp)
{
    feed(Bytes{0xC0});
    feed(Bytes{0xB0, 0x20});
    feed(Bytes{0x90});
    EXPECT_EQ(client.programChanges, 0);
    EXPECT_EQ(filter.midi_sBn, 0);
    EXPECT_EQ(fakes.lampsIn, 0);
}

TEST_F(ReceiveFilterTest, ControlChangesOtherThanTheBankAreIgnoredButLightTheLamp)
{
    struct Case { Bytes packet; int lamps; std::int64_t bank; };
    const Case cases[] = {
        {{0xB0, 0x07, 0x64}, 1, 0},   // volume: ignored
        {{0xB0, 0x07}, 1, 0},         // another controller, short: nothing read past byte 1
        {{0xB0, 0x00, 0x01}, 1, 0},   // control change 0 is not the bank
        {{0xB5, 0x20, 0x02}, 1, 2},   // control change 32 on any channel
        {{0xB0, 0x20, 0x80}, 0, 0},   // a value that is no data byte
        {{0xB0}, 0, 0},
    };
    for (const Case& c : cases) {
        vx::AppState s;
        vxtest::FakeViews f;
        vx::EngineViews v = f.table();
        Client cl;
        vx::ReceiveFilter rf{s.synth, s.windows, v, cl};
        rf.SysexFilter(c.packet);
        EXPECT_EQ(f.lampsIn, c.lamps) << testing::PrintToString(c.packet);
        EXPECT_EQ(rf.midi_sBn, c.bank) << testing::PrintToString(c.packet);
        EXPECT_EQ(cl.programChanges, 0);
    }
}

TEST_F(ReceiveFilterTest, NotesReachTheKeyboardOnlyWhenOpenAndOnTheProgramChannel)
{
    state.synth.MIDI_CH = 3;
    feed(Bytes{0x93, 0x3C, 0x64});
    EXPECT_TRUE(fakes.log.empty());
    EXPECT_EQ(fakes.lampsIn, 1);
    state.windows.VPiano_Win = true;
    feed(Bytes{0x92, 0x3C, 0x64});
    EXPECT_TRUE(fakes.log.empty());
    feed(Bytes{0x93, 0x3C, 0x64});
    feed(Bytes{0x83, 0x3C, 0x00});
    feed(Bytes{0x93, 0x3D, 0x00});   // velocity 0 still shows as a note on
    EXPECT_EQ(fakes.log, (std::vector<std::string>{"noteon 60", "noteoff 60", "noteon 61"}));
}

} // namespace
