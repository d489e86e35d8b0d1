#pragma once
// The MIDI service of the operating system, as the engine sees it: one client
// with one output port and input ports, the system's sources and destinations,
// connections of sources to input ports, and packet lists going out and coming
// in. The ALSA sequencer and the in-process virtual service implement it; the
// engine holds it by reference and never knows which one it talks to.
//
// Threading: everything happens on the thread of the Qt event loop. Input
// reaches an input port's read handler from the event loop, one packet list at
// a time and never re-entrantly (MidiInputGate below).

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace vx {

// One packet: a run of bytes as the service delivers it. Incoming, it may hold
// one channel message, several, a whole exclusive message or a piece of one.
// Outgoing, it leaves as it is. The time stamp is 0 for "now"; incoming packets
// carry the service's arrival time in nanoseconds when it has one, else 0.
struct MidiPacket {
    std::uint64_t timestamp = 0;
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const MidiPacket&, const MidiPacket&) = default;
};

using MidiPacketList = std::vector<MidiPacket>;

// Identifies an endpoint (a source or a destination) for as long as it exists.
// A device plugged out and in again may come back under the same reference
// (ALSA keeps client:port numbers). 0 is none.
using MidiEndpointRef = std::uint64_t;
inline constexpr MidiEndpointRef kNoEndpoint = 0;

// An endpoint and its properties. An absent property is an empty text.
struct MidiEndpointInfo {
    MidiEndpointRef ref = kNoEndpoint;
    QString name;                  // the endpoint's own name
    QString model;                 // the model (device / client) it belongs to
    QStringList connectedDevices;  // names of external devices wired to it, in order

    bool isValid() const { return ref != kNoEndpoint; }
};

// Index of an input port made by createInputPort; -1 is none.
using MidiInputPortId = int;
inline constexpr MidiInputPortId kNoInputPort = -1;

class MidiService {
public:
    // Receives every packet list that arrives from a source connected to the
    // port, with the source it came from.
    using ReadHandler = std::function<void(MidiEndpointRef source, const MidiPacketList& packets)>;
    // Told when sources or destinations appear or disappear (hot-plug).
    using ChangeHandler = std::function<void()>;

    virtual ~MidiService() = default;

    // Opens the client. False when the platform's MIDI service cannot be
    // reached; nothing else then works, and every call below is a harmless no-op.
    virtual bool openClient(const QString& name) = 0;
    // Ends the client, its ports and their connections. A no-op without a client.
    virtual void closeClient() = 0;
    virtual bool hasClient() const = 0;

    // The one output port every send leaves through. False without a client.
    virtual bool createOutputPort(const QString& name) = 0;
    // A new input port whose read handler receives what its connected sources
    // send. kNoInputPort without a client.
    virtual MidiInputPortId createInputPort(const QString& name, ReadHandler handler) = 0;

    // The system's endpoints, in the service's own order (index from 0).
    virtual int sourceCount() const = 0;
    virtual int destinationCount() const = 0;
    // The endpoint at index; an invalid info (ref 0) when the index is out of range.
    virtual MidiEndpointInfo source(int index) const = 0;
    virtual MidiEndpointInfo destination(int index) const = 0;

    // From now on the port's read handler receives what the source sends.
    // False when the port or the source does not exist.
    virtual bool connectSource(MidiInputPortId port, MidiEndpointRef source) = 0;
    // Drops that connection; a no-op when it was never made.
    virtual void disconnectSource(MidiInputPortId port, MidiEndpointRef source) = 0;

    // Sends the packets, in order, through the output port to the destination.
    // False when nothing could be sent (no client, no output port, no such
    // destination, or the service refused); nothing is retried.
    virtual bool send(MidiEndpointRef destination, const MidiPacketList& packets) = 0;

    virtual void setEndpointsChangedHandler(ChangeHandler handler) = 0;
};

// Delivers input to read handlers one packet list at a time. What arrives while
// a handler runs (also while a modal dialog opened by that handler runs) waits
// in order and is delivered when the handler returns. The wait queue is bounded:
// beyond kMaxPendingBytes further input is dropped, never the input held.
class MidiInputGate {
public:
    static constexpr std::size_t kMaxPendingBytes = 1024 * 1024;

    void deliver(const MidiService::ReadHandler& handler, MidiEndpointRef source,
                 const MidiPacketList& packets)
    {
        if (!handler)
            return;
        std::size_t bytes = 0;
        for (const MidiPacket& p : packets)
            bytes += p.bytes.size();
        if (m_pendingBytes + bytes > kMaxPendingBytes)
            return;
        m_pending.push_back(Item{handler, source, packets, bytes});
        m_pendingBytes += bytes;
        if (m_busy)
            return;
        m_busy = true;
        while (!m_pending.empty()) {
            Item item = std::move(m_pending.front());
            m_pending.pop_front();
            m_pendingBytes -= item.bytes;
            item.handler(item.source, item.packets);
        }
        m_busy = false;
    }

    bool isDelivering() const { return m_busy; }
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    struct Item {
        MidiService::ReadHandler handler;
        MidiEndpointRef source;
        MidiPacketList packets;
        std::size_t bytes;
    };
    std::deque<Item> m_pending;
    std::size_t m_pendingBytes = 0;
    bool m_busy = false;
};

} // namespace vx
