#include "MidiioFakes.h"

#include "state/AppState.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiService.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct NameCase {
    QString model, name;
    QStringList devices;
    QString expected;
};

class DisplayNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNames, ModelNameAndDevices)
{
    const NameCase& c = GetParam();
    MidiEndpointInfo info{1, c.name, c.model, c.devices};
    EXPECT_EQ(MIDI_OSX_Module::displayName(info), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNames,
    ::testing::Values(NameCase{"XY-1", "Port 1", {}, "XY-1:Port 1"},
                      NameCase{"XY-1", "Port 1", {"Piano", "Drums"}, "XY-1:Port 1:Piano, Drums"},
                      NameCase{"", "Port 1", {}, ":Port 1"},
                      NameCase{"Vortalux", "KBD/KNOB", {}, "Vortalux:KBD/KNOB"},
                      NameCase{"M", "P", {"", "Only"}, "M:P:Only"}));

class OsxBackend : public ::testing::Test {
protected:
    void SetUp() override { sim::ensureApp(); }

    MIDI_OSX_Module& backend()
    {
        if (!m_backend)
            m_backend = std::make_unique<MIDI_OSX_Module>(svc, app.ports, app.portLists, host);
        return *m_backend;
    }

    VirtualMidiService svc;
    AppState app;
    test::RecordingHost host;
    std::unique_ptr<MIDI_OSX_Module> m_backend;
};

TEST_F(OsxBackend, StartUpCreatesClientPortsAndArmsTheSearch)
{
    svc.addSource("A", "one");
    svc.addDestination("B", "two");
    backend().Initialize();
    EXPECT_EQ(host.settingsCalls, std::vector<bool>{false});
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(svc.clientName(), "Vortalux Editor");
    EXPECT_TRUE(svc.hasOutputPort());
    EXPECT_EQ(svc.outputPortName(), "Synth Out");
    EXPECT_EQ(svc.inputPortNames(), (QStringList{"Synth In", "Keyboard In"}));
    EXPECT_EQ(app.portLists.MIDIPORT_IN_COUNT, 1);
    EXPECT_EQ(app.portLists.MIDIPORT_OUT_COUNT, 1);
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[1], "A:one");
    EXPECT_EQ(app.portLists.MIDIPORT_OUT_NAME[1], "B:two");
    // No saved names on a first run: nothing chosen.
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, -1);
    EXPECT_EQ(app.ports.MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(app.ports.MIDI_KBD_NUMBER, -1);
    EXPECT_TRUE(backend().SearchForIF().isActive());
    EXPECT_TRUE(backend().SearchForIF().isSingleShot());
    EXPECT_EQ(backend().SearchForIF().interval(), 1000);
}

TEST_F(OsxBackend, SavedNamesReconnectWithoutRegardToCaseLastOneWins)
{
    svc.addSource("Other", "In");
    const auto first = svc.addSource("Dup", "Port");
    const auto second = svc.addSource("Dup", "Port");
    svc.addDestination("Other", "Out");
    const auto out = svc.addDestination("Synth", "Sound");
    app.ports.MIDI_IN_STRING = "dup:port";
    app.ports.MIDI_KBD_STRING = "OTHER:IN";
    app.ports.MIDI_OUT_STRING = "synth:SOUND";
    backend().Initialize();
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, 2);
    EXPECT_EQ(app.ports.MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(app.ports.MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(backend().currentSource(), second);
    EXPECT_NE(backend().currentSource(), first);
    EXPECT_EQ(backend().currentDest(), out);
    // The saved names become the ports' display names.
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "Dup:Port");
    EXPECT_EQ(app.ports.MIDI_KBD_STRING, "Other:In");
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "Synth:Sound");
}

TEST_F(OsxBackend, SavedNameOfAnAbsentPortStaysForTheNextRun)
{
    svc.addSource("A", "one");
    app.ports.MIDI_IN_STRING = "Gone:Port";
    backend().Initialize();
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, -1);
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "Gone:Port");
}

TEST_F(OsxBackend, PortSearchConnectsTheSynthesizerAndAsksItsIdentity)
{
    svc.addDestination("Other", "Out");
    const auto saved = svc.addDestination("Saved", "Out");
    SimSynth synth(svc);
    app.ports.MIDI_OUT_STRING = "Saved:Out";
    backend().Initialize();
    EXPECT_EQ(backend().currentDest(), saved);
    EXPECT_EQ(host.polls, 0);
    backend().SearchForIF_Action();
    EXPECT_EQ(backend().currentDest(), synth.destinationRef());
    EXPECT_EQ(backend().currentSource(), synth.sourceRef());
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "Vortalux:SOUND");
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "Vortalux:KBD/KNOB");
    EXPECT_EQ(host.polls, 1);
}

TEST_F(OsxBackend, PortSearchRunsOneSecondAfterStartUp)
{
    SimSynth synth(svc);
    backend().Initialize();
    EXPECT_EQ(host.polls, 0);
    ASSERT_TRUE(sim::processUntil([&] { return host.polls == 1; }, 10000));
    EXPECT_EQ(backend().currentDest(), synth.destinationRef());
}

TEST_F(OsxBackend, PortSearchIgnoresNamesWithDevicesAndFindsNothingElse)
{
    svc.addSource("Vortalux", "KBD/KNOB", {"Piano"});
    svc.addDestination("vortalux", "sound2");
    backend().Initialize();
    backend().SearchForIF_Action();
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, -1);
    EXPECT_EQ(backend().currentDest(), kNoEndpoint);
    EXPECT_EQ(host.polls, 0);
}

TEST_F(OsxBackend, NoSequencerMeansOneMessageAndOffLine)
{
    svc.setServiceAvailable(false);
    backend().Initialize();
    EXPECT_TRUE(backend().isOffline());
    EXPECT_EQ(host.messages, QStringList{"Couldn't create a MIDI Client..."});
    EXPECT_FALSE(backend().SearchForIF().isActive());
    EXPECT_FALSE(backend().sendSysex(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    EXPECT_FALSE(backend().sendCC(0xB0, 1, 2));
    EXPECT_EQ(host.outLamps, 0);
    backend().Kill(); // settings written, nothing to close
    EXPECT_EQ(host.settingsCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(host.messages.size(), 1);
}

TEST_F(OsxBackend, ActivationOfRowMinusOneClearsTheChoice)
{
    const auto d = svc.addDestination("M", "D");
    app.ports.MIDI_OUT_STRING = "M:D";
    backend().Initialize();
    ASSERT_EQ(backend().currentDest(), d);
    app.ports.MIDI_OUT_NUMBER = -1;
    backend().MIDI_OUT_ACTIVATE();
    EXPECT_EQ(backend().currentDest(), kNoEndpoint);
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "");
    // Nothing reaches any port now.
    EXPECT_FALSE(backend().sendCC(0xB0, 1, 2));
    EXPECT_TRUE(svc.sent().empty());
}

TEST_F(OsxBackend, RowOutsideTheListIsRefused)
{
    const auto d = svc.addDestination("M", "D");
    app.ports.MIDI_OUT_STRING = "M:D";
    backend().Initialize();
    app.ports.MIDI_OUT_NUMBER = 5;
    backend().MIDI_OUT_ACTIVATE();
    EXPECT_EQ(backend().currentDest(), d);
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "M:D");
    app.ports.MIDI_IN_NUMBER = 99;
    backend().MIDI_IN_ACTIVATE();
    EXPECT_EQ(backend().currentSource(), kNoEndpoint);
}

TEST_F(OsxBackend, SysexLeavesInPiecesOfAtMost256Bytes)
{
    const auto d = svc.addDestination("M", "D");
    app.ports.MIDI_OUT_STRING = "M:D";
    backend().Initialize();
    for (std::size_t size : {std::size_t{6}, std::size_t{256}, std::size_t{257}, std::size_t{374},
                             std::size_t{376}}) {
        svc.clearSent();
        host.outLamps = 0;
        Bytes m(size, 0x11);
        m.front() = 0xF0;
        m.back() = 0xF7;
        ASSERT_TRUE(backend().sendSysex(m));
        std::vector<std::size_t> sizes;
        for (const auto& r : svc.sent()) {
            ASSERT_EQ(r.packets.size(), 1u);
            sizes.push_back(r.packets.front().bytes.size());
        }
        std::vector<std::size_t> expected;
        for (std::size_t left = size; left > 0; left -= std::min<std::size_t>(left, 256))
            expected.push_back(std::min<std::size_t>(left, 256));
        EXPECT_EQ(sizes, expected) << size;
        EXPECT_EQ(svc.sentBytes(d), m);
        EXPECT_EQ(host.outLamps, static_cast<int>(expected.size()));
    }
}

TEST_F(OsxBackend, ChannelMessagesNeverCarryHighDataBytes)
{
    const auto d = svc.addDestination("M", "D");
    app.ports.MIDI_OUT_STRING = "M:D";
    backend().Initialize();
    EXPECT_TRUE(backend().sendCC(0xB3, 0x20, 0x02));
    EXPECT_TRUE(backend().sendPR(0xC3, 0x64));
    EXPECT_FALSE(backend().sendCC(0xB0, 0x80, 0));
    EXPECT_FALSE(backend().sendCC(0xB0, 0, 0xFF));
    EXPECT_FALSE(backend().sendPR(0xC0, 200));
    EXPECT_FALSE(backend().sendCC(0x30, 0, 0));
    EXPECT_FALSE(backend().sendCC(0xF0, 0, 0));
    EXPECT_EQ(svc.sentBytes(d), (Bytes{0xB3, 0x20, 0x02, 0xC3, 0x64}));
}

TEST_F(OsxBackend, SynthesizerInputGoesPacketByPacketToTheFilter)
{
    const auto s = svc.addSource("M", "S");
    app.ports.MIDI_IN_STRING = "M:S";
    backend().Initialize();
    svc.sourceSend(s, {MidiPacket{0, {0xF0, 1, 2}}, MidiPacket{0, {3, 0xF7}}, MidiPacket{0, {0xF8}}});
    ASSERT_TRUE(sim::processUntil([&] { return host.filtered.size() == 3; }));
    EXPECT_EQ(host.filtered[0], (Bytes{0xF0, 1, 2}));
    EXPECT_EQ(host.filtered[1], (Bytes{3, 0xF7}));
    EXPECT_EQ(host.filtered[2], (Bytes{0xF8}));
}

struct ThruCase {
    const char* what;
    Bytes packet;
    bool clockOn;
    bool passed;
    int kbdLamp;
    int keyOn;   // note lit, -1 none
    int keyOff;  // note darkened, -1 none
};

class KeyboardThru : public OsxBackend, public ::testing::WithParamInterface<ThruCase> {};

TEST_P(KeyboardThru, PassesWhatQualifies)
{
    const ThruCase& c = GetParam();
    const auto d = svc.addDestination("Synth", "D");
    svc.addSource("In", "S");
    const auto kbd = svc.addSource("Keys", "K");
    app.ports.MIDI_OUT_STRING = "Synth:D";
    app.ports.MIDI_KBD_STRING = "Keys:K";
    app.ports.ClockOn = c.clockOn;
    host.pianoOpen = true;
    host.channel = 3;
    backend().Initialize();
    svc.setDelivery(VirtualMidiService::Delivery::Immediate);
    svc.sourceSend(kbd, {MidiPacket{0, c.packet}});
    if (c.passed) {
        ASSERT_EQ(svc.sent().size(), 1u) << c.what;
        ASSERT_EQ(svc.sent().front().packets.size(), 1u);
        EXPECT_EQ(svc.sent().front().packets.front().bytes, c.packet) << c.what;
        EXPECT_EQ(svc.sent().front().destination, d);
    } else {
        EXPECT_TRUE(svc.sent().empty()) << c.what;
    }
    EXPECT_EQ(host.kbdLamps, c.kbdLamp) << c.what;
    EXPECT_EQ(host.notesOn, c.keyOn < 0 ? std::vector<int>{} : std::vector<int>{c.keyOn}) << c.what;
    EXPECT_EQ(host.notesOff, c.keyOff < 0 ? std::vector<int>{} : std::vector<int>{c.keyOff}) << c.what;
    EXPECT_TRUE(host.filtered.empty()); // the keyboard never reaches the receive filter
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardThru,
    ::testing::Values(
        ThruCase{"note on, program channel", {0x93, 60, 100}, false, true, 1, 60, -1},
        ThruCase{"note on velocity 0 lights too", {0x93, 61, 0}, false, true, 1, 61, -1},
        ThruCase{"note off, program channel", {0x83, 62, 0}, false, true, 1, -1, 62},
        ThruCase{"note on, other channel", {0x92, 60, 100}, false, true, 1, -1, -1},
        ThruCase{"control change", {0xB5, 7, 100}, false, true, 1, -1, -1},
        ThruCase{"two notes: first decides", {0x93, 64, 1, 0x83, 65, 0}, false, true, 1, 64, -1},
        ThruCase{"clock, thru off", {0xF8}, false, false, 0, -1, -1},
        ThruCase{"clock, thru on", {0xF8}, true, true, 0, -1, -1},
        ThruCase{"start, thru on", {0xFA}, true, true, 0, -1, -1},
        ThruCase{"exclusive start never", {0xF0, 0x42, 0xF7}, true, false, 0, -1, -1},
        ThruCase{"exclusive end never", {0xF7}, true, false, 0, -1, -1},
        // A piece of an exclusive message is never passed, but it is activity
        // on the keyboard port all the same.
        ThruCase{"exclusive piece never, lamp lit", {0x10, 0x20, 0x30}, true, false, 1, -1, -1},
        ThruCase{"channel message holding exclusive bytes", {0x90, 60, 0xF0}, true, false, 1, -1, -1},
        ThruCase{"note holding exclusive bytes: key only", {0x93, 62, 0xF7}, true, false, 1, 62, -1}));

TEST_F(OsxBackend, ThreeNotesInOneListLeaveOneByOne)
{
    svc.addDestination("Synth", "D");
    const auto kbd = svc.addSource("Keys", "K");
    app.ports.MIDI_OUT_STRING = "Synth:D";
    app.ports.MIDI_KBD_STRING = "Keys:K";
    backend().Initialize();
    svc.setDelivery(VirtualMidiService::Delivery::Immediate);
    svc.sourceSend(kbd, {MidiPacket{0, {0x90, 1, 1}}, MidiPacket{0, {0x90, 2, 1}}, MidiPacket{0, {0x90, 3, 1}}});
    ASSERT_EQ(svc.sent().size(), 3u);
    for (std::uint8_t i = 0; i < 3; ++i) {
        ASSERT_EQ(svc.sent()[i].packets.size(), 1u);
        EXPECT_EQ(svc.sent()[i].packets.front().bytes, (Bytes{0x90, static_cast<std::uint8_t>(i + 1), 1}));
    }
    EXPECT_EQ(host.kbdLamps, 3);
}

TEST_F(OsxBackend, EqualInputNamesFeedBothHandlers)
{
    svc.addDestination("Synth", "D");
    const auto s = svc.addSource("Both", "S");
    app.ports.MIDI_OUT_STRING = "Synth:D";
    app.ports.MIDI_IN_STRING = "Both:S";
    app.ports.MIDI_KBD_STRING = "Both:S";
    backend().Initialize();
    svc.setDelivery(VirtualMidiService::Delivery::Immediate);
    svc.sourceSendBytes(s, {0x90, 60, 1});
    EXPECT_EQ(host.filtered.size(), 1u);
    EXPECT_EQ(svc.sent().size(), 1u);
}

TEST_F(OsxBackend, HotPlugChangesTheCountsAndIsSignalled)
{
    backend().Initialize();
    int signalled = 0;
    QObject::connect(&backend(), &MIDI_OSX_Module::devicesChanged, [&] { ++signalled; });
    EXPECT_FALSE(backend().DeviceListChanged());
    SimSynth synth(svc);
    EXPECT_TRUE(backend().DeviceListChanged());
    ASSERT_TRUE(sim::processUntil([&] { return signalled > 0; }));
    backend().GetDeviceNames();
    EXPECT_FALSE(backend().DeviceListChanged());
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[1], "Vortalux:KBD/KNOB");
}

// The synthesizer switched off and on again: its ports come back under the
// same names as new endpoints and are connected again without the user; a
// port whose endpoint stayed, and a device plugged in meanwhile, disturb
// nothing.
TEST_F(OsxBackend, AReturningPortIsConnectedAgainByItsSavedName)
{
    SimSynth synth(svc);
    const auto keys = svc.addSource("Keys", "Out");
    app.ports.MIDI_KBD_STRING = "keys:out";
    backend().Initialize();
    backend().SearchForIF().stop();
    backend().SearchForIF_Action();
    ASSERT_EQ(backend().currentSource(), synth.sourceRef());
    ASSERT_EQ(backend().currentDest(), synth.destinationRef());
    ASSERT_EQ(backend().currentSourceKBD(), keys);
    const MidiSettings saved = app.ports;
    int signalled = 0;
    QObject::connect(&backend(), &MIDI_OSX_Module::devicesChanged, [&] { ++signalled; });
    const auto waitForSignal = [&](int n) { return sim::processUntil([&] { return signalled == n; }); };

    svc.addDestination("Other", "Thing");
    ASSERT_TRUE(waitForSignal(1));
    EXPECT_EQ(backend().currentSource(), synth.sourceRef());
    EXPECT_EQ(backend().currentDest(), synth.destinationRef());
    EXPECT_TRUE(svc.isConnected(0, synth.sourceRef()));

    synth.unplug();
    ASSERT_TRUE(waitForSignal(2));
    EXPECT_EQ(backend().currentSource(), kNoEndpoint);
    EXPECT_EQ(backend().currentDest(), kNoEndpoint);
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, -1);
    EXPECT_EQ(app.ports.MIDI_IN_STRING, saved.MIDI_IN_STRING);
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, saved.MIDI_OUT_STRING);
    EXPECT_EQ(backend().currentSourceKBD(), keys);
    EXPECT_TRUE(svc.isConnected(1, keys));

    synth.plugIn();
    ASSERT_TRUE(waitForSignal(3));
    EXPECT_EQ(backend().currentSource(), synth.sourceRef());
    EXPECT_EQ(backend().currentDest(), synth.destinationRef());
    EXPECT_TRUE(svc.isConnected(0, synth.sourceRef()));
    EXPECT_EQ(backend().currentSourceKBD(), keys);
    EXPECT_EQ(app.ports.MIDI_IN_STRING, saved.MIDI_IN_STRING);
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, saved.MIDI_OUT_STRING);
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[static_cast<std::size_t>(app.ports.MIDI_IN_NUMBER + 1)],
              "Vortalux:KBD/KNOB");

    // Both ways work again.
    svc.setDelivery(VirtualMidiService::Delivery::Immediate);
    host.filtered.clear();
    synth.sendRaw(synth.identityReply());
    sim::processUntil([&] { return !host.filtered.empty(); });
    EXPECT_EQ(host.filtered.size(), 1u);
    EXPECT_TRUE(backend().sendSysex(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    sim::processUntil([&] { return synth.counters.identityRequests > 0; });
    EXPECT_EQ(synth.counters.identityRequests, 1);
}

// A first run with the synthesizer switched on after the start-up search:
// its ports are found when they appear, and it is asked to identify itself.
TEST_F(OsxBackend, ASynthesizerSwitchedOnLaterIsFoundWhenNothingWasChosen)
{
    backend().Initialize();
    backend().SearchForIF().stop();
    backend().SearchForIF_Action();
    ASSERT_EQ(host.polls, 0);
    int signalled = 0;
    QObject::connect(&backend(), &MIDI_OSX_Module::devicesChanged, [&] { ++signalled; });
    SimSynth synth(svc);
    ASSERT_TRUE(sim::processUntil([&] { return signalled == 1; }));
    EXPECT_EQ(backend().currentSource(), synth.sourceRef());
    EXPECT_EQ(backend().currentDest(), synth.destinationRef());
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "Vortalux:SOUND");
    EXPECT_EQ(host.polls, 1);
}

TEST_F(OsxBackend, EnumerationKeepsConnectionsAndOldNamesBeyondTheCount)
{
    const auto a = svc.addSource("M", "A");
    const auto b = svc.addSource("M", "B");
    app.ports.MIDI_IN_STRING = "M:B";
    backend().Initialize();
    ASSERT_EQ(backend().currentSource(), b);
    svc.removeEndpoint(a);
    backend().GetDeviceNames();
    EXPECT_EQ(app.portLists.MIDIPORT_IN_COUNT, 1);
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[1], "M:B");
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[2], "M:B"); // stale beyond the count, never read
    EXPECT_EQ(backend().currentSource(), b);
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, 1); // the row of its last activation
}

TEST_F(OsxBackend, AtMost128PortsAreListed)
{
    for (int i = 0; i < 130; ++i)
        svc.addDestination("M", QString::number(i));
    backend().Initialize();
    EXPECT_EQ(app.portLists.MIDIPORT_OUT_COUNT, 128);
    EXPECT_EQ(backend().realDestinations().size(), 128u);
    EXPECT_EQ(app.portLists.MIDIPORT_OUT_NAME[128], "M:127");
}

TEST_F(OsxBackend, QuitWritesSettingsThenClosesTheClient)
{
    const auto s = svc.addSource("M", "S");
    app.ports.MIDI_IN_STRING = "M:S";
    backend().Initialize();
    backend().Kill();
    EXPECT_EQ(host.settingsCalls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(svc.hasClient());
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "M:S"); // saved for the next run
    svc.sourceSendBytes(s, {0x90, 1, 1});
    sim::drainEvents();
    EXPECT_TRUE(host.filtered.empty());
    backend().Kill(); // again: settings written, nothing else
    EXPECT_EQ(host.settingsCalls.size(), 3u);
}

} // namespace
} // namespace vx
