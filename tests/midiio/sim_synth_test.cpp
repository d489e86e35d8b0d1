#include "midi/SysexMessages.h"
#include "midi/VirtualMidiService.h"
#include "params/ParamTable.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A listener on the synthesizer's source, and a sender to its destination.
class SimSynthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::ensureApp();
        ASSERT_TRUE(svc.openClient("test"));
        ASSERT_TRUE(svc.createOutputPort("out"));
        port = svc.createInputPort("in", [this](MidiEndpointRef, const MidiPacketList& list) {
            ++lists;
            for (const MidiPacket& p : list)
                packets.push_back(p.bytes);
        });
        ASSERT_TRUE(svc.connectSource(port, synth.sourceRef()));
    }

    void send(const Bytes& bytes) { svc.send(synth.destinationRef(), {MidiPacket{0, bytes}}); }
    bool waitPackets(std::size_t n) { return sim::processUntil([&] { return packets.size() >= n; }); }

    VirtualMidiService svc;
    SimSynth synth{svc};
    MidiInputPortId port = kNoInputPort;
    std::vector<Bytes> packets;
    int lists = 0;
};

TEST_F(SimSynthTest, AttachesAsTheVortaluxDevice)
{
    ASSERT_EQ(svc.sourceCount(), 1);
    ASSERT_EQ(svc.destinationCount(), 1);
    EXPECT_EQ(svc.source(0).model, "Vortalux");
    EXPECT_EQ(svc.source(0).name, "KBD/KNOB");
    EXPECT_EQ(svc.destination(0).name, "SOUND");
    synth.unplug();
    EXPECT_EQ(svc.sourceCount(), 0);
    synth.plugIn();
    EXPECT_EQ(svc.destinationCount(), 1);
}

TEST_F(SimSynthTest, AnswersTheIdentityRequestWithItsChannel)
{
    synth.channel = 5;
    send(sysex::identityRequest());
    ASSERT_TRUE(waitPackets(1));
    const auto reply = sysex::parseIdentityReply(packets.front());
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->isVortalux);
    EXPECT_EQ(reply->channel, 5);
}

TEST_F(SimSynthTest, AnswersEachRequestWithItsDump)
{
    send(*sysex::request(sysex::kReqCurrent, 0, 0));
    send(*sysex::request(sysex::kReqGlobal, 0, 0));
    send(*sysex::request(sysex::kReqProgram, 200, 0));
    ASSERT_TRUE(waitPackets(3));
    EXPECT_EQ(packets[0], synth.editBuffer.Format_Program_EDIT(0));
    EXPECT_EQ(packets[0].size(), 374u);
    EXPECT_EQ(packets[1].size(), 264u);
    EXPECT_EQ(packets[1][6], 0x51);
    EXPECT_EQ(packets[2].size(), 376u);
    EXPECT_EQ(packets[2], synth.programs[200].Format_Program_ROM(200, 0));
    EXPECT_EQ(synth.programRequestOrder, std::vector<int>{200});
}

TEST_F(SimSynthTest, IgnoresItsProtocolOnAnotherChannel)
{
    synth.channel = 2;
    send(*sysex::request(sysex::kReqCurrent, 0, 0));
    sim::drainEvents();
    EXPECT_TRUE(packets.empty());
    EXPECT_EQ(synth.counters.ignoredMessages, 1);
}

TEST_F(SimSynthTest, StoresProgramDumpsAndAcknowledgesEach)
{
    VX_Program p;
    p.SetData(SimSynth::makeRecord(77));
    send(p.Format_Program_ROM(10, 0));
    send(p.Format_Program_ROM(11, 0));
    ASSERT_TRUE(waitPackets(2));
    EXPECT_EQ(packets[0], synth.acknowledgement());
    EXPECT_EQ(packets[1], synth.acknowledgement());
    EXPECT_EQ(synth.programs[10].Data, p.Data);
    EXPECT_EQ(synth.programs[11].Data, p.Data);
    EXPECT_EQ(synth.storedOrder, (std::vector<int>{10, 11}));
    // A dump of the wrong length is neither stored nor acknowledged.
    Bytes bad = p.Format_Program_ROM(12, 0);
    bad.erase(bad.begin() + 20);
    send(bad);
    sim::drainEvents();
    EXPECT_EQ(packets.size(), 2u);
}

TEST_F(SimSynthTest, AppliesParameterChangesThroughTheTable)
{
    for (int index : {13, 44, kFirstVocoderBandParam, kTempoParam}) {
        const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(index)];
        const std::int64_t value = d.Max;
        send(sysex::paramChange(d.mID, d.sID, value, 0));
        const auto values = synth.editBuffer.VX_Decode();
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kProgramParamCount));
        EXPECT_EQ(values[static_cast<std::size_t>(index)], value) << index;
    }
}

TEST_F(SimSynthTest, ProgramSelectionLoadsTheEditBuffer)
{
    for (const Bytes& m : {Bytes{0xB0, 0x00, 0x00}, Bytes{0xB0, 0x20, 0x02}, Bytes{0xC0, 0x0A}})
        send(m);
    EXPECT_EQ(synth.currentProgram, 209);
    EXPECT_EQ(synth.editBuffer.Data, synth.programs[209].Data);
}

TEST_F(SimSynthTest, TheChannelSettingMovesItToTheChosenChannel)
{
    struct Case { int from; std::int64_t item; int to; };
    // Chooser item n: 1-16 is channel n - 1; "All Channels" (0) leaves it.
    for (const Case c : {Case{0, 6, 5}, Case{4, 1, 0}, Case{2, 16, 15}, Case{3, 0, 3}}) {
        synth.channel = c.from;
        for (const auto& m : sysex::channelSetting(c.from, c.item)) {
            const auto v = m.view();
            send(Bytes(v.begin(), v.end()));
        }
        EXPECT_EQ(synth.channel, c.to) << "item " << c.item;
    }
    // A data entry without the channel parameter selected changes nothing.
    synth.channel = 0;
    send(Bytes{0xB0, 0x63, 0x01});
    send(Bytes{0xB0, 0x26, 0x07});
    EXPECT_EQ(synth.channel, 0);
    // It answers on its new channel only.
    synth.channel = 5;
    send(*sysex::request(sysex::kReqCurrent, 0, 0));
    send(*sysex::request(sysex::kReqCurrent, 0, 5));
    ASSERT_TRUE(waitPackets(1));
    EXPECT_EQ(packets.front()[2], 0x35);
    EXPECT_EQ(synth.counters.currentRequests, 1);
}

TEST_F(SimSynthTest, SplitsAndGathersAnswersOnRequest)
{
    synth.options.splitSize = 7;
    send(*sysex::request(sysex::kReqProgram, 3, 0));
    ASSERT_TRUE(waitPackets(54));
    EXPECT_EQ(lists, 1);
    Bytes joined;
    for (const Bytes& p : packets) {
        EXPECT_LE(p.size(), 7u);
        joined.insert(joined.end(), p.begin(), p.end());
    }
    EXPECT_EQ(joined, synth.programs[3].Format_Program_ROM(3, 0));

    packets.clear();
    lists = 0;
    synth.options = {};
    synth.options.gatherReplies = true;
    svc.send(synth.destinationRef(), {MidiPacket{0, *sysex::request(sysex::kReqCurrent, 0, 0)},
                                      MidiPacket{0, sysex::identityRequest()}});
    ASSERT_TRUE(waitPackets(1));
    sim::drainEvents();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets.front().size(), 374u + 15u);
}

TEST_F(SimSynthTest, DelaysAndSilence)
{
    synth.options.replyDelayMs = 30;
    send(sysex::identityRequest());
    sim::drainEvents();
    EXPECT_TRUE(packets.empty());
    ASSERT_TRUE(waitPackets(1));

    synth.options = {};
    synth.options.noReply = true;
    send(sysex::identityRequest());
    sim::drainEvents();
    EXPECT_EQ(packets.size(), 1u);
    EXPECT_EQ(synth.counters.identityRequests, 2);
}

TEST_F(SimSynthTest, UnsolicitedChanges)
{
    synth.turnKnob(44, 10);
    synth.selectProgramOnPanel(104);
    ASSERT_TRUE(waitPackets(2));
    const auto rec = sysex::parseParamChange(packets[0]);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(Get_Param_Index(rec->id, rec->subId), 44);
    EXPECT_EQ(rec->value, 10);
    EXPECT_EQ(packets[1], (Bytes{0xB0, 0x00, 0x00, 0xB0, 0x20, 0x01, 0xC0, 0x05}));
    EXPECT_EQ(synth.editBuffer.Data, synth.programs[104].Data);
}

TEST_F(SimSynthTest, RecordsAreDistinctAndWhole)
{
    EXPECT_EQ(SimSynth::makeRecord(1).size(), 316u);
    EXPECT_NE(SimSynth::makeRecord(1), SimSynth::makeRecord(2));
    VX_Program p;
    p.SetData(SimSynth::makeRecord(5));
    EXPECT_EQ(p.Name().substr(0, 7), "SIM 005");
}

} // namespace
} // namespace vx
