#include "MidiioFakes.h"

#include "state/AppState.h"
#include "midi/AlsaEventCodec.h"
#include "midi/AlsaMidiService.h"
#include "midi/MIDI_OSX_Module.h"
#include "support/SimEventLoop.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace vx {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(AlsaCodec, ShortMessageLengths)
{
    struct Case {
        std::uint8_t status;
        int length;
    };
    const Case cases[] = {{0x00, 0}, {0x7F, 0}, {0x80, 3}, {0x9F, 3}, {0xA0, 3}, {0xB0, 3}, {0xC0, 2},
                          {0xDF, 2}, {0xE0, 3}, {0xF0, 0}, {0xF1, 2}, {0xF2, 3}, {0xF3, 2}, {0xF6, 1},
                          {0xF7, 0}, {0xF8, 1}, {0xFA, 1}, {0xFF, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(alsa::shortMessageLength(c.status), c.length) << int(c.status);
}

struct SplitCase {
    const char* what;
    Bytes packet;
    bool accepted;
    std::vector<std::pair<bool, std::size_t>> pieces; // (sysex, size)
};

class AlsaSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(AlsaSplit, PacketsBecomeWholeEventsOrAreRefused)
{
    const SplitCase& c = GetParam();
    const auto pieces = alsa::splitOutgoing(c.packet);
    ASSERT_EQ(pieces.has_value(), c.accepted) << c.what;
    if (!pieces)
        return;
    ASSERT_EQ(pieces->size(), c.pieces.size()) << c.what;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        EXPECT_EQ((*pieces)[i].sysex, c.pieces[i].first) << c.what;
        EXPECT_EQ((*pieces)[i].bytes.size(), c.pieces[i].second) << c.what;
        EXPECT_EQ((*pieces)[i].bytes.data(), c.packet.data() + offset) << c.what;
        offset += (*pieces)[i].bytes.size();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlsaSplit,
    ::testing::Values(
        SplitCase{"note on", {0x90, 60, 100}, true, {{false, 3}}},
        SplitCase{"program change", {0xC0, 5}, true, {{false, 2}}},
        SplitCase{"selection in one packet", {0xB0, 0, 0, 0xB0, 0x20, 1, 0xC0, 5}, true,
                  {{false, 3}, {false, 3}, {false, 2}}},
        SplitCase{"clock", {0xF8}, true, {{false, 1}}},
        SplitCase{"whole exclusive", {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, true, {{true, 6}}},
        SplitCase{"exclusive piece", {0x01, 0x02, 0x03}, true, {{true, 3}}},
        SplitCase{"exclusive tail", {0x01, 0xF7}, true, {{true, 2}}},
        SplitCase{"data byte 0x80 in a control change", {0xB0, 0x80, 0x00}, false, {}},
        SplitCase{"data byte 0xFF in a program change", {0xC0, 0xFF}, false, {}},
        SplitCase{"truncated note", {0x90, 60}, false, {}},
        SplitCase{"second message truncated", {0x90, 60, 1, 0xB0}, false, {}},
        SplitCase{"exclusive start after a note", {0x90, 60, 1, 0xF0, 1, 0xF7}, false, {}},
        SplitCase{"empty", {}, false, {}}));

TEST(AlsaCodec, ClientPrefixLeavesPortNames)
{
    struct Case {
        const char* client;
        const char* port;
        const char* expected;
    };
    const Case cases[] = {
        {"Vortalux", "Vortalux KBD/KNOB", "KBD/KNOB"},
        {"Vortalux", "Vortalux SOUND", "SOUND"},
        {"Vortalux", "SOUND", "SOUND"},
        {"Midi Through", "Midi Through Port-0", "Port-0"},
        {"Vortalux", "Vortalux ", "Vortalux "}, // nothing would be left
        {"Vortalux", "VortaluxSOUND", "VortaluxSOUND"},
        {"", " x", " x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alsa::portNameWithoutClient(c.client, c.port), c.expected) << c.port;
    // Found by the port search as "vortalux:kbd/knob" and "vortalux:sound".
    MidiEndpointInfo kbd{1, alsa::portNameWithoutClient("Vortalux", "Vortalux KBD/KNOB"), "Vortalux", {}};
    EXPECT_EQ(MIDI_OSX_Module::displayName(kbd).toLower(), "vortalux:kbd/knob");
}

TEST(AlsaCodec, EndpointReferencesRoundTrip)
{
    for (auto [client, port] : {std::pair{0, 0}, std::pair{14, 0}, std::pair{128, 1}, std::pair{255, 255}}) {
        const MidiEndpointRef ref = alsa::endpointRef(client, port);
        ASSERT_NE(ref, kNoEndpoint);
        const auto back = alsa::endpointAddress(ref);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->first, client);
        EXPECT_EQ(back->second, port);
    }
    EXPECT_NE(alsa::endpointRef(1, 0), alsa::endpointRef(0, 1));
    EXPECT_EQ(alsa::endpointRef(-1, 0), kNoEndpoint);
    EXPECT_FALSE(alsa::endpointAddress(kNoEndpoint).has_value());
    EXPECT_FALSE(alsa::endpointAddress(5).has_value());
}

TEST(AlsaCodec, PortCapabilities)
{
    const unsigned r = SND_SEQ_PORT_CAP_READ, sr = SND_SEQ_PORT_CAP_SUBS_READ;
    const unsigned w = SND_SEQ_PORT_CAP_WRITE, sw = SND_SEQ_PORT_CAP_SUBS_WRITE;
    EXPECT_TRUE(alsa::isSourcePort(r | sr));
    EXPECT_FALSE(alsa::isSourcePort(r)); // like our own output port: not subscribable
    EXPECT_FALSE(alsa::isSourcePort(r | sr | SND_SEQ_PORT_CAP_NO_EXPORT));
    EXPECT_TRUE(alsa::isDestinationPort(w | sw));
    EXPECT_FALSE(alsa::isDestinationPort(w));
    EXPECT_FALSE(alsa::isDestinationPort(r | sr));
}

TEST(AlsaCodec, ShortMessagesSurviveEncodeAndDecodeWithStatus)
{
    alsa::EventCodec codec;
    ASSERT_TRUE(codec.isValid());
    const Bytes messages[] = {{0x90, 60, 100}, {0x93, 61, 0},  {0x80, 60, 0},  {0xB0, 0x20, 2},
                              {0xC5, 99},      {0xE0, 0, 64},  {0xA1, 10, 20}, {0xD2, 33},
                              {0xF8},          {0xFA},         {0xFC},         {0xF2, 1, 2}};
    for (const Bytes& m : messages) {
        snd_seq_event_t ev;
        snd_seq_ev_clear(&ev);
        ASSERT_TRUE(codec.encode(alsa::OutgoingPiece{false, m}, ev)) << int(m[0]);
        EXPECT_EQ(codec.decode(ev), m) << int(m[0]);
    }
    // Two notes in a row on one channel both keep their status byte.
    snd_seq_event_t a, b;
    snd_seq_ev_clear(&a);
    snd_seq_ev_clear(&b);
    ASSERT_TRUE(codec.encode(alsa::OutgoingPiece{false, Bytes{0x90, 1, 1}}, a));
    ASSERT_TRUE(codec.encode(alsa::OutgoingPiece{false, Bytes{0x90, 2, 1}}, b));
    EXPECT_EQ(codec.decode(a), (Bytes{0x90, 1, 1}));
    EXPECT_EQ(codec.decode(b), (Bytes{0x90, 2, 1}));
}

TEST(AlsaCodec, ExclusivePiecesPassUnchanged)
{
    alsa::EventCodec codec;
    const Bytes piece = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x4C, 0x00};
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    ASSERT_TRUE(codec.encode(alsa::OutgoingPiece{true, piece}, ev));
    EXPECT_EQ(ev.type, SND_SEQ_EVENT_SYSEX);
    EXPECT_EQ(codec.decode(ev), piece);
    const Bytes tail = {0x11, 0x22, 0xF7};
    snd_seq_ev_clear(&ev);
    ASSERT_TRUE(codec.encode(alsa::OutgoingPiece{true, tail}, ev));
    EXPECT_EQ(codec.decode(ev), tail);
}

TEST(AlsaCodec, NonMidiEventsDecodeToNothing)
{
    alsa::EventCodec codec;
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    ev.type = SND_SEQ_EVENT_PORT_START;
    EXPECT_TRUE(codec.decode(ev).empty());
    snd_seq_ev_clear(&ev);
    ev.type = SND_SEQ_EVENT_SYSEX;
    ev.data.ext.len = 0;
    ev.data.ext.ptr = nullptr;
    EXPECT_TRUE(codec.decode(ev).empty());
}

TEST(AlsaService, MissingSequencerLeavesTheServiceInert)
{
    sim::ensureApp();
    AlsaMidiService svc(QStringLiteral("vx-no-such-sequencer"));
    EXPECT_FALSE(svc.openClient("test"));
    EXPECT_FALSE(svc.hasClient());
    EXPECT_FALSE(svc.createOutputPort("out"));
    EXPECT_EQ(svc.createInputPort("in", {}), kNoInputPort);
    EXPECT_EQ(svc.sourceCount(), 0);
    EXPECT_EQ(svc.destinationCount(), 0);
    EXPECT_FALSE(svc.source(0).isValid());
    EXPECT_FALSE(svc.connectSource(0, alsa::endpointRef(20, 0)));
    svc.disconnectSource(0, alsa::endpointRef(20, 0));
    EXPECT_FALSE(svc.send(alsa::endpointRef(20, 0), {MidiPacket{0, {0x90, 1, 1}}}));
    svc.closeClient();
}

// ALSA's complaint about a sequencer it cannot open never reaches stderr.
TEST(AlsaService, AMissingSequencerPrintsNothing)
{
    sim::ensureApp();
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    ::dup2(::fileno(capture), STDERR_FILENO);
    {
        AlsaMidiService svc(QStringLiteral("vx-no-such-sequencer"));
        EXPECT_FALSE(svc.openClient("test"));
    }
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fseek(capture, 0, SEEK_END);
    const long printed = std::ftell(capture);
    std::rewind(capture);
    std::string text(static_cast<std::size_t>(std::max(printed, 0L)), '\0');
    if (printed > 0)
        text.resize(std::fread(text.data(), 1, text.size(), capture));
    std::fclose(capture);
    EXPECT_EQ(printed, 0) << text;
}

// The program runs off-line where there is no sequencer device: start-up says
// so once, with the client-failure message, and everything else goes on.
TEST(AlsaService, ProgramRunsOffLineWithoutTheSequencer)
{
    sim::ensureApp();
    const bool haveSequencer = QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
    AlsaMidiService svc(haveSequencer ? QStringLiteral("vx-no-such-sequencer") : QStringLiteral("default"));
    AppState app;
    test::RecordingHost host;
    MIDI_OSX_Module backend(svc, app.ports, app.portLists, host);
    backend.Initialize();
    EXPECT_TRUE(backend.isOffline());
    EXPECT_EQ(host.messages, QStringList{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(app.portLists.MIDIPORT_IN_COUNT, 0);
    EXPECT_FALSE(backend.sendSysex(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    backend.SearchForIF_Action();
    EXPECT_EQ(host.polls, 0);
    backend.Kill();
    EXPECT_EQ(host.messages.size(), 1);
}

} // namespace
} // namespace vx
