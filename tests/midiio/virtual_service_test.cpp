#include "midi/VirtualMidiService.h"
#include "support/SimEventLoop.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

class VirtualService : public ::testing::Test {
protected:
    void SetUp() override { sim::ensureApp(); }

    MidiInputPortId openWithPort(std::vector<Bytes>& got)
    {
        EXPECT_TRUE(svc.openClient("test"));
        EXPECT_TRUE(svc.createOutputPort("out"));
        return svc.createInputPort("in", [&got](MidiEndpointRef, const MidiPacketList& list) {
            for (const MidiPacket& p : list)
                got.push_back(p.bytes);
        });
    }

    VirtualMidiService svc;
};

TEST_F(VirtualService, UnavailableServiceRefusesEverything)
{
    svc.setServiceAvailable(false);
    EXPECT_FALSE(svc.openClient("test"));
    EXPECT_FALSE(svc.hasClient());
    EXPECT_FALSE(svc.createOutputPort("out"));
    EXPECT_EQ(svc.createInputPort("in", {}), kNoInputPort);
    const auto dest = svc.addDestination("M", "D");
    EXPECT_FALSE(svc.send(dest, {MidiPacket{0, {0x90, 1, 2}}}));
    svc.closeClient(); // no client: nothing happens
}

TEST_F(VirtualService, EndpointsCarryTheirProperties)
{
    const auto src = svc.addSource("XY-1", "Port 1", {"Piano", "Drums"});
    ASSERT_EQ(svc.sourceCount(), 1);
    const MidiEndpointInfo info = svc.source(0);
    EXPECT_EQ(info.ref, src);
    EXPECT_EQ(info.model, "XY-1");
    EXPECT_EQ(info.name, "Port 1");
    EXPECT_EQ(info.connectedDevices, (QStringList{"Piano", "Drums"}));
    EXPECT_FALSE(svc.source(1).isValid());
    EXPECT_FALSE(svc.source(-1).isValid());
    EXPECT_FALSE(svc.destination(0).isValid());
}

TEST_F(VirtualService, InputArrivesThroughTheEventLoopInOrder)
{
    std::vector<Bytes> got;
    const auto port = openWithPort(got);
    const auto src = svc.addSource("M", "S");
    ASSERT_TRUE(svc.connectSource(port, src));
    svc.sourceSendBytes(src, {0x90, 0x3C, 0x40});
    svc.sourceSendBytes(src, {0x80, 0x3C, 0x00});
    EXPECT_TRUE(got.empty()); // not inside the sender's call
    ASSERT_TRUE(sim::processUntil([&] { return got.size() == 2; }));
    EXPECT_EQ(got[0], (Bytes{0x90, 0x3C, 0x40}));
    EXPECT_EQ(got[1], (Bytes{0x80, 0x3C, 0x00}));
}

TEST_F(VirtualService, HandlersAreNeverNested)
{
    svc.setDelivery(VirtualMidiService::Delivery::Immediate);
    ASSERT_TRUE(svc.openClient("test"));
    const auto src = svc.addSource("M", "S");
    int depth = 0, maxDepth = 0, calls = 0;
    const auto port = svc.createInputPort("in", [&](MidiEndpointRef, const MidiPacketList&) {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (++calls < 5)
            svc.sourceSendBytes(src, {0xF8}); // more input while the handler runs
        --depth;
    });
    ASSERT_TRUE(svc.connectSource(port, src));
    svc.sourceSendBytes(src, {0xF8});
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(VirtualService, DisconnectedAndUnpluggedSourcesDeliverNothing)
{
    std::vector<Bytes> got;
    const auto port = openWithPort(got);
    const auto a = svc.addSource("M", "A");
    const auto b = svc.addSource("M", "B");
    ASSERT_TRUE(svc.connectSource(port, a));
    ASSERT_TRUE(svc.connectSource(port, b));
    svc.disconnectSource(port, a);
    svc.disconnectSource(port, a); // twice: harmless
    svc.sourceSendBytes(a, {0xF8});
    svc.sourceSendBytes(b, {0xFE});
    EXPECT_TRUE(svc.removeEndpoint(b)); // its input in flight goes with it
    sim::drainEvents();
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(svc.isConnected(port, b));
    EXPECT_FALSE(svc.removeEndpoint(b));
}

TEST_F(VirtualService, HotPlugIsToldOnceThroughTheEventLoop)
{
    int told = 0;
    svc.setEndpointsChangedHandler([&] { ++told; });
    const auto s = svc.addSource("M", "S");
    svc.addDestination("M", "D");
    svc.removeEndpoint(s);
    EXPECT_EQ(told, 0);
    ASSERT_TRUE(sim::processUntil([&] { return told > 0; }));
    sim::drainEvents();
    EXPECT_EQ(told, 1);
}

TEST_F(VirtualService, SendReachesTheDestinationAndIsRecorded)
{
    std::vector<Bytes> got;
    openWithPort(got);
    std::vector<Bytes> heard;
    const auto d = svc.addDestination("M", "D", [&](const MidiPacketList& list) {
        for (const MidiPacket& p : list)
            heard.push_back(p.bytes);
    });
    EXPECT_TRUE(svc.send(d, {MidiPacket{0, {0xB0, 7, 100}}, MidiPacket{0, {0xC0, 5}}}));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(svc.sentBytes(d), (Bytes{0xB0, 7, 100, 0xC0, 5}));
    EXPECT_FALSE(svc.send(kNoEndpoint, {MidiPacket{0, {0xF8}}}));
    EXPECT_FALSE(svc.send(d + 100, {MidiPacket{0, {0xF8}}}));
    svc.setSendFails(true);
    EXPECT_FALSE(svc.send(d, {MidiPacket{0, {0xF8}}}));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(VirtualService, ClosingTheClientEndsPortsAndConnections)
{
    std::vector<Bytes> got;
    const auto port = openWithPort(got);
    const auto src = svc.addSource("M", "S");
    ASSERT_TRUE(svc.connectSource(port, src));
    svc.closeClient();
    EXPECT_FALSE(svc.hasClient());
    EXPECT_EQ(svc.inputPortCount(), 0);
    svc.sourceSendBytes(src, {0xF8});
    sim::drainEvents();
    EXPECT_TRUE(got.empty());
}

TEST_F(VirtualService, InjectedFaults)
{
    ASSERT_TRUE(svc.openClient("test"));
    svc.setPortCreationFails(true);
    EXPECT_FALSE(svc.createOutputPort("out"));
    EXPECT_EQ(svc.createInputPort("in", {}), kNoInputPort);
    svc.setPortCreationFails(false);
    const auto port = svc.createInputPort("in", {});
    svc.setConnectFails(true);
    EXPECT_FALSE(svc.connectSource(port, svc.addSource("M", "S")));
}

TEST(MidiInputGate, QueueIsBounded)
{
    MidiInputGate gate;
    int calls = 0;
    MidiService::ReadHandler h = [&](MidiEndpointRef, const MidiPacketList&) {
        ++calls;
        if (calls == 1) {
            // Far more than the gate holds arrives while this handler runs.
            MidiPacketList big(1);
            big.front().bytes.assign(64 * 1024, 0x01);
            for (int i = 0; i < 64; ++i)
                gate.deliver(h, 1, big);
            EXPECT_LT(gate.pendingCount(), 64u);
        }
    };
    gate.deliver(h, 1, MidiPacketList{MidiPacket{0, {0xF8}}});
    EXPECT_GT(calls, 1);
    EXPECT_LT(calls, 65);
    EXPECT_FALSE(gate.isDelivering());
}

} // namespace
} // namespace vx
