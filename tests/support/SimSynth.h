#pragma once
// A simulated Vortalux attached to the virtual MIDI service as the device
// "Vortalux", with the source "KBD/KNOB" (what it sends) and the destination
// "SOUND" (what it hears). It holds an edit buffer, 300 programs, a 224-byte
// global block and a MIDI channel, and answers every request the editor makes
// as the instrument does:
//   F0 7E 7F|g 06 01 F7         identity request  -> identity reply (device byte = channel)
//   F0 42 3g 00 01 18 10 F7     current program   -> 374-byte edit-buffer dump (40)
//   F0 42 3g 00 01 18 0E F7     global data       -> 264-byte global dump (51)
//   F0 42 3g 00 01 18 1C nl nh  program n         -> 376-byte program dump (4C)
//   ... 11 nl nh F7             write request     -> edit buffer stored as program n
//   ... 40 <366> F7             edit-buffer dump  -> loaded into the edit buffer
//   ... 4C nl nh <366> F7       program dump      -> stored, acknowledged (23)
//   ... 41 il ih sl sh vl vm vh parameter change  -> applied to the edit buffer
//   Bx 20 bank, Cx prog         program selection -> program loaded into the edit buffer
//   Bx 63 03, Bx 62 02, ... Bx 26 n  MIDI channel n (1-16) -> listens and answers on n - 1
//                               ("All Channels", n = 0, leaves its channel)
// Exclusive messages of its own protocol are taken only on its channel.
//
// Options shape how it answers: a delay (a QTimer, never a wait), no answer
// at all, acknowledgements held back until the test releases them, one
// program dump lost on its way to it, one acknowledgement lost, one late (it
// and every answer after it held until the test releases them, or until the
// next device inquiry, in order, as a slow instrument would; or every answer
// from a chosen moment on, a stall), device inquiries left unanswered, answers cut into
// packets of a given size, answers gathered into one packet, and unsolicited
// changes "turned on its panel". A slow answer to a program request (the
// program as it was when asked) may leave after acknowledgements of dumps
// heard later.

#include "midi/SysexAssembler.h"
#include "midi/VirtualMidiService.h"
#include "program/VX_Program.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vx {

class SimSynth : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kDeviceName = "Vortalux";
    static constexpr const char* kSourceName = "KBD/KNOB";
    static constexpr const char* kDestinationName = "SOUND";
    static constexpr std::size_t kGlobalSize = 224;

    struct Options {
        int replyDelayMs = 0;        // 0: answers leave at once (through the event loop)
        bool noReply = false;        // hears everything, answers nothing
        std::size_t splitSize = 0;   // > 0: an answer leaves as packets of at most this many bytes
        bool splitAcrossLists = false; // with splitSize: each piece in a packet list of its own
        bool gatherReplies = false;  // all answers to one packet list leave in one packet
        bool holdAcknowledgements = false; // a stored dump's acknowledgement waits for releaseAcknowledgements
        int swallowAcknowledgement = 0; // n > 0: the n-th acknowledgement (counted from 1) is never sent
        int lateAcknowledgement = 0;    // n > 0: the n-th acknowledgement, and every answer after it, waits for releaseLate
        bool releaseLateOnInquiry = false; // late answers also leave when a device inquiry arrives, its reply last
        int loseDump = 0;               // n > 0: the n-th program dump sent to it (counted from 1) is lost on the way: never heard
        bool slowProgramAnswers = false; // an answer to a program request holds the program as asked, and waits for releaseProgramAnswers
        int ignoreInquiries = 0;        // n > 0: the next n device inquiries are heard and never answered (counted down)
    };

    explicit SimSynth(VirtualMidiService& service, QObject* parent = nullptr);
    ~SimSynth() override;

    // Plugs the device's two ports into the service (done by the constructor)
    // or out of it.
    void plugIn();
    void unplug();
    bool isPluggedIn() const { return m_source != kNoEndpoint; }
    MidiEndpointRef sourceRef() const { return m_source; }
    MidiEndpointRef destinationRef() const { return m_destination; }

    Options options;

    // What the instrument holds.
    int channel = 0;                           // 0-15
    VX_Program editBuffer;                     // 316-byte record
    std::array<VX_Program, 300> programs;      // programs 001-300
    std::vector<std::uint8_t> globals;         // 224 bytes
    int currentProgram = 0;                    // last program selected

    // Fills every program and the edit buffer with distinct valid records.
    void fillDistinctPrograms();
    // A valid 316-byte record that differs for every seed.
    static Block makeRecord(int seed);

    // What it heard.
    struct Counters {
        int identityRequests = 0;
        int currentRequests = 0;
        int globalRequests = 0;
        int programRequests = 0;
        int writeRequests = 0;
        int editDumps = 0;
        int programDumps = 0;
        int acknowledgements = 0;
        int paramChanges = 0;
        int programChanges = 0;
        int ignoredMessages = 0;  // complete exclusive messages it did not act on
        int unansweredInquiries = 0; // device inquiries left unanswered by options.ignoreInquiries
    } counters;
    // Program dumps sent to it so far, lost ones counted (loseDump counts the same way).
    int programDumpsSent() const { return m_dumpsSent; }
    std::vector<std::vector<std::uint8_t>> heardMessages; // complete exclusive messages, in order
    // Channel messages on any channel (notes, controllers, pitch bend ...), in order.
    std::vector<std::vector<std::uint8_t>> heardChannelMessages;
    // The notes (channel 0-15, note) still sounding after what it heard: a
    // note-on of velocity above 0 starts one, a note-off or a note-on of
    // velocity 0 ends one (a note started twice needs two), All Notes Off
    // (controller 123) ends all of a channel's.
    std::vector<std::pair<int, int>> soundingNotes() const;
    std::vector<int> programRequestOrder;                  // program numbers requested, in order
    std::vector<int> storedOrder;                          // program numbers stored by dumps, in order

    // Called for every complete exclusive message it hears, after acting on it
    // (tests use it to do something at a given point of a transfer).
    std::function<void(const std::vector<std::uint8_t>& message)> onMessage;

    // Unsolicited: a knob turned on the panel (applied, then sent as a
    // parameter change), a program chosen on the panel (bank select and program
    // change in one packet), or any bytes as one packet.
    void turnKnob(int index, std::int64_t value);
    void selectProgramOnPanel(int program);
    void sendRaw(std::vector<std::uint8_t> bytes);
    // Several messages in one packet.
    void sendInOnePacket(const std::vector<std::vector<std::uint8_t>>& messages);

    // Acknowledgements kept back while options.holdAcknowledgements is set,
    // and their release (the oldest first; all of them for a negative count).
    int heldAcknowledgements() const { return m_heldAcks; }
    // Answers waiting out options.replyDelayMs.
    int delayedAnswers() const { return m_delayedAnswers; }
    void releaseAcknowledgements(int count = -1);
    // Answers kept back from the late acknowledgement on, and their release
    // in the order they were made (later answers then leave at once again).
    std::size_t lateAnswers() const { return m_late.size(); }
    void releaseLate();
    // A stall: from now on every answer (identity replies, acknowledgements,
    // dumps) is kept back as a late one, in the order made, until releaseLate.
    void stall() { m_lateStarted = true; }
    // Answers to program requests kept back while options.slowProgramAnswers
    // is set (each holds the program as it was when asked), and their
    // release, the oldest first (all of them for a negative count): they may
    // come after answers made later.
    std::size_t slowAnswers() const { return m_slow.size(); }
    void releaseProgramAnswers(int count = -1);

    // Builders of what it sends (also handy for tests that inject input).
    std::vector<std::uint8_t> identityReply() const;
    std::vector<std::uint8_t> acknowledgement() const;
    std::vector<std::uint8_t> globalDump() const;

private:
    void hear(const MidiPacketList& packets);
    void hearExclusive(const std::vector<std::uint8_t>& message);
    void hearChannel(std::span<const std::uint8_t> bytes);
    void reply(std::vector<std::uint8_t> message);
    void emitPackets(MidiPacketList list);
    void flushGathered();

    VirtualMidiService& m_service;
    MidiEndpointRef m_source = kNoEndpoint;
    MidiEndpointRef m_destination = kNoEndpoint;
    SysexAssembler m_assembler;
    int m_bank = 0;
    int m_heldAcks = 0;
    int m_acksDue = 0;       // acknowledgements owed so far, swallowed and held ones counted
    int m_dumpsSent = 0;     // program dumps sent to it, lost ones counted
    bool m_lateStarted = false;
    std::vector<std::vector<std::uint8_t>> m_late;
    std::vector<std::vector<std::uint8_t>> m_slow;
    int m_delayedAnswers = 0;
    int m_nrpnMsb = -1;   // the parameter number selected by control changes 99 and 98
    int m_nrpnLsb = -1;
    bool m_gathering = false;
    std::vector<std::uint8_t> m_gathered;
};

} // namespace vx
