#include "MidiioFakes.h"

#include "state/AppState.h"
#include "midi/DeviceKitVirtual.h"
#include "midi/MIDI_PC_Module.h"
#include "support/SimEventLoop.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PcBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::ensureApp();
        kit.inputs = {"USB Keys", "MIDIIN2 (Vortalux)", "Other In"};
        kit.outputs = {"Wavetable", "MIDIOUT2 (Vortalux)"};
    }

    std::vector<std::size_t> sentSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const auto& s : kit.sent())
            sizes.push_back(s.bytes.size());
        return sizes;
    }

    VirtualDeviceKit kit;
    AppState app;
    test::RecordingHost host;
    MIDI_PC_Module backend{kit, app.ports, app.portLists, host};
};

TEST_F(PcBackend, StartListsDevicesAndReopensSavedNames)
{
    app.ports.MIDI_IN_STRING = "midiin2 (vortalux)";
    app.ports.MIDI_KBD_STRING = "usb keys";
    app.ports.MIDI_OUT_STRING = "MIDIOUT2 (VORTALUX)";
    backend.Initialize();
    EXPECT_EQ(host.settingsCalls, std::vector<bool>{false});
    EXPECT_EQ(app.portLists.MIDIPORT_IN_COUNT, 3);
    EXPECT_EQ(app.portLists.MIDIPORT_OUT_COUNT, 2);
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[2], "MIDIIN2 (Vortalux)");
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, 1);
    EXPECT_EQ(app.ports.MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(app.ports.MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(kit.startedInputs(1), 1);
    EXPECT_EQ(kit.startedInputs(0), 1);
    EXPECT_EQ(kit.connectedOutput(0), backend.MIDI_PC_OUTPUT_OUT());
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "MIDIOUT2 (Vortalux)");
    EXPECT_TRUE(backend.WinMIDITimer().isActive());
    EXPECT_EQ(backend.WinMIDITimer().interval(), 100);
    EXPECT_TRUE(backend.SearchForIF().isActive());
}

TEST_F(PcBackend, IdleTimerPumpsTheKitOnTheEventLoop)
{
    app.ports.MIDI_IN_STRING = "Other In";
    backend.Initialize();
    kit.injectShort(2, 0xC0, 5, 0);
    EXPECT_TRUE(host.filtered.empty());
    ASSERT_TRUE(sim::processUntil([&] { return !host.filtered.empty(); }));
    EXPECT_EQ(host.filtered.front(), (Bytes{0xC0, 5, 0})); // always three bytes
    EXPECT_GT(kit.idleCalls(), 0);
}

TEST_F(PcBackend, LongMessagesReachTheFilterWhole)
{
    app.ports.MIDI_IN_STRING = "Other In";
    backend.Initialize();
    const Bytes dump(376, 0x11);
    kit.injectLong(2, dump);
    backend.MIDI_PC_CLIENT()->idle();
    ASSERT_EQ(host.filtered.size(), 1u);
    EXPECT_EQ(host.filtered.front(), dump);
}

TEST_F(PcBackend, KeyboardEqualToTheSynthesizerInputIsNotOpened)
{
    app.ports.MIDI_IN_STRING = "Other In";
    app.ports.MIDI_KBD_STRING = "Other In";
    backend.Initialize();
    EXPECT_EQ(app.ports.MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(backend.MIDI_PC_INPUT_KBD(), nullptr);
    EXPECT_EQ(kit.startedInputs(2), 1);
}

TEST_F(PcBackend, TheKeyboardKeepsTheOutputItWasConnectedToAlive)
{
    app.ports.MIDI_KBD_STRING = "USB Keys";
    app.ports.MIDI_OUT_STRING = "Wavetable";
    backend.Initialize();
    const DeviceKitOutput* first = backend.MIDI_PC_OUTPUT_OUT();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(kit.connectedOutput(0), first);
    // A later output is a new object; the keyboard port stays connected to
    // the old one, which must still exist (closed) for the kit to use.
    app.ports.MIDI_OUT_NUMBER = 1;
    backend.MIDI_OUT_ACTIVATE();
    ASSERT_NE(backend.MIDI_PC_OUTPUT_OUT(), first);
    const DeviceKitOutput* kept = kit.connectedOutput(0);
    ASSERT_EQ(kept, first);
    EXPECT_EQ(kept->lastError(), 0);   // read through it: never a freed object
    app.ports.MIDI_OUT_NUMBER = 0;
    backend.MIDI_OUT_ACTIVATE();       // and again: still the first one
    EXPECT_EQ(kit.connectedOutput(0)->lastError(), 0);
    // A keyboard port opened anew connects to the output of that moment.
    backend.MIDI_KBD_ACTIVATE();
    EXPECT_EQ(kit.connectedOutput(0), backend.MIDI_PC_OUTPUT_OUT());
}

TEST_F(PcBackend, FailedOpenLeavesTheSavedNameAndSendsNothing)
{
    kit.openFails = {1};
    app.ports.MIDI_OUT_STRING = "old name";
    app.ports.MIDI_OUT_NUMBER = 1;
    backend.GetDeviceNames();
    backend.MIDI_OUT_ACTIVATE();
    ASSERT_NE(backend.MIDI_PC_OUTPUT_OUT(), nullptr); // the unopened object stays
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "old name");
    backend.sendCC(0xB0, 1, 2);
    EXPECT_TRUE(kit.sent().empty());
}

TEST_F(PcBackend, FailedStartKeepsTheInputClosedToInput)
{
    kit.startFails = {2};
    app.ports.MIDI_IN_STRING = "x";
    backend.GetDeviceNames();
    app.ports.MIDI_IN_NUMBER = 2;
    backend.MIDI_IN_ACTIVATE();
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "x");
    EXPECT_EQ(kit.startedInputs(2), 0);
}

TEST_F(PcBackend, SysexGoesWholeUpTo256BytesElseIn128ByteBlocks)
{
    app.ports.MIDI_OUT_STRING = "Wavetable";
    backend.Initialize();
    struct Case {
        std::size_t size;
        std::vector<std::size_t> blocks;
    };
    const Case cases[] = {{6, {6}}, {256, {256}}, {257, {128, 128, 1}}, {300, {128, 128, 44}},
                          {376, {128, 128, 120}}};
    for (const Case& c : cases) {
        kit.clearSent();
        host.outLamps = 0;
        Bytes m(c.size, 0x22);
        m.front() = 0xF0;
        m.back() = 0xF7;
        EXPECT_TRUE(backend.sendSysex(m));
        EXPECT_EQ(sentSizes(), c.blocks) << c.size;
        EXPECT_EQ(host.outLamps, 1);
        Bytes joined;
        for (const auto& s : kit.sent())
            joined.insert(joined.end(), s.bytes.begin(), s.bytes.end());
        EXPECT_EQ(joined, m);
    }
}

TEST_F(PcBackend, ChannelMessagesAsShortAndTwoByteBlocks)
{
    app.ports.MIDI_OUT_STRING = "Wavetable";
    backend.Initialize();
    EXPECT_TRUE(backend.sendCC(0xB0, 0x20, 2));
    EXPECT_TRUE(backend.sendPR(0xC0, 100));
    ASSERT_EQ(kit.sent().size(), 2u);
    EXPECT_FALSE(kit.sent()[0].isLong);
    EXPECT_EQ(kit.sent()[0].bytes, (Bytes{0xB0, 0x20, 2}));
    EXPECT_TRUE(kit.sent()[1].isLong);
    EXPECT_EQ(kit.sent()[1].bytes, (Bytes{0xC0, 100}));
    EXPECT_FALSE(backend.sendCC(0xB0, 0x80, 0));
    EXPECT_FALSE(backend.sendPR(0xC0, 0xFF));
    EXPECT_EQ(kit.sent().size(), 2u);
}

TEST_F(PcBackend, WithoutAnOutputNothingIsSentAndNoLampLights)
{
    backend.Initialize();
    EXPECT_FALSE(backend.sendSysex(Bytes{0xF0, 1, 0xF7}));
    EXPECT_FALSE(backend.sendCC(0xB0, 1, 1));
    EXPECT_FALSE(backend.sendPR(0xC0, 1));
    EXPECT_EQ(host.outLamps, 0);
}

struct KbdCase {
    const char* what;
    int status, d1, d2;
    bool clockOn;
    bool passed;
    int kbdLamp;
    int keyOn, keyOff;
};

class PcKeyboard : public PcBackend, public ::testing::WithParamInterface<KbdCase> {};

TEST_P(PcKeyboard, PassesWhatQualifies)
{
    const KbdCase& c = GetParam();
    app.ports.MIDI_OUT_STRING = "Wavetable";
    app.ports.MIDI_KBD_STRING = "USB Keys";
    app.ports.ClockOn = c.clockOn;
    host.pianoOpen = true;
    host.channel = 3;
    backend.Initialize();
    kit.injectShort(0, c.status, c.d1, c.d2);
    backend.MIDI_PC_CLIENT()->idle();
    if (c.passed) {
        ASSERT_EQ(kit.sent().size(), 1u) << c.what;
        EXPECT_EQ(kit.sent()[0].bytes,
                  (Bytes{static_cast<std::uint8_t>(c.status), static_cast<std::uint8_t>(c.d1),
                         static_cast<std::uint8_t>(c.d2)}));
    } else {
        EXPECT_TRUE(kit.sent().empty()) << c.what;
    }
    EXPECT_EQ(host.kbdLamps, c.kbdLamp) << c.what;
    EXPECT_EQ(host.notesOn, c.keyOn < 0 ? std::vector<int>{} : std::vector<int>{c.keyOn}) << c.what;
    EXPECT_EQ(host.notesOff, c.keyOff < 0 ? std::vector<int>{} : std::vector<int>{c.keyOff}) << c.what;
    EXPECT_TRUE(host.filtered.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PcKeyboard,
    ::testing::Values(KbdCase{"note on, program channel", 0x93, 60, 100, false, true, 1, 60, -1},
                      KbdCase{"note on, other channel", 0x92, 60, 100, false, true, 1, -1, -1},
                      KbdCase{"note off", 0x83, 61, 0, false, true, 1, -1, 61},
                      KbdCase{"clock, thru off", 0xF8, 0, 0, false, false, 0, -1, -1},
                      KbdCase{"clock, thru on", 0xF8, 0, 0, true, true, 0, -1, -1},
                      KbdCase{"exclusive start never", 0xF0, 0, 0, true, false, 0, -1, -1},
                      KbdCase{"exclusive end never", 0xF7, 0, 0, true, false, 0, -1, -1},
                      KbdCase{"high data byte refused", 0x90, 0x80, 1, false, false, 0, -1, -1}));

TEST_F(PcBackend, PortSearchFindsTheSynthesizersDevices)
{
    backend.Initialize();
    backend.SearchForIF_Action();
    EXPECT_EQ(app.ports.MIDI_IN_NUMBER, 1);
    EXPECT_EQ(app.ports.MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "MIDIIN2 (Vortalux)");
    EXPECT_EQ(app.ports.MIDI_OUT_STRING, "MIDIOUT2 (Vortalux)");
    EXPECT_EQ(host.polls, 1);
}

TEST_F(PcBackend, ListingReplacesTheClientAndNoticesChanges)
{
    backend.Initialize();
    const int made = kit.clientsMade();
    EXPECT_FALSE(backend.DeviceListChanged());
    kit.inputs.push_back("New");
    EXPECT_TRUE(backend.DeviceListChanged());
    backend.GetDeviceNames();
    EXPECT_EQ(kit.clientsMade(), made + 1);
    EXPECT_FALSE(backend.DeviceListChanged());
    kit.unnamed = {3};
    backend.GetDeviceNames();
    EXPECT_EQ(app.portLists.MIDIPORT_IN_NAME[4], "");
}

TEST_F(PcBackend, ShutDownSavesThenClosesAllThree)
{
    app.ports.MIDI_IN_STRING = "Other In";
    app.ports.MIDI_KBD_STRING = "USB Keys";
    app.ports.MIDI_OUT_STRING = "Wavetable";
    backend.Initialize();
    backend.Kill();
    EXPECT_EQ(host.settingsCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(kit.startedInputs(0), 0);
    EXPECT_EQ(kit.startedInputs(2), 0);
    EXPECT_EQ(app.ports.MIDI_IN_STRING, "Other In");
    EXPECT_NE(backend.MIDI_PC_OUTPUT_OUT(), nullptr); // closed, kept
    EXPECT_FALSE(backend.WinMIDITimer().isActive());
}

} // namespace
} // namespace vx
