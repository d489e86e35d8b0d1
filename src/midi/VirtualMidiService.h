#pragma once
// An in-process MIDI service: a virtual system of sources and destinations
// that tests (and a simulated synthesizer) plug in and out at will. It keeps
// every promise of MidiService - input reaches read handlers from the event
// loop, one packet list at a time, never re-entrantly - and adds what tests
// need: hot-plug, a record of what was sent, and injected faults.

#include "midi/EndpointsChangedNotice.h"
#include "midi/MidiService.h"

#include <QObject>

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace vx {

class VirtualMidiService : public QObject, public MidiService {
    Q_OBJECT
public:
    // How input from a source reaches the read handlers: Queued posts it to
    // the event loop (as a real service does), Immediate delivers it inside
    // sourceSend (still through the gate, so never nested).
    enum class Delivery { Queued, Immediate };

    // What a destination does with the packet lists sent to it.
    using DestinationReceiver = std::function<void(const MidiPacketList& packets)>;

    struct SentRecord {
        MidiEndpointRef destination = kNoEndpoint;
        MidiPacketList packets;
    };

    explicit VirtualMidiService(QObject* parent = nullptr);
    ~VirtualMidiService() override;

    // MidiService
    bool openClient(const QString& name) override;
    void closeClient() override;
    bool hasClient() const override { return m_client; }
    bool createOutputPort(const QString& name) override;
    MidiInputPortId createInputPort(const QString& name, ReadHandler handler) override;
    int sourceCount() const override { return static_cast<int>(m_sources.size()); }
    int destinationCount() const override { return static_cast<int>(m_destinations.size()); }
    MidiEndpointInfo source(int index) const override;
    MidiEndpointInfo destination(int index) const override;
    bool connectSource(MidiInputPortId port, MidiEndpointRef source) override;
    void disconnectSource(MidiInputPortId port, MidiEndpointRef source) override;
    bool send(MidiEndpointRef destination, const MidiPacketList& packets) override;
    void setEndpointsChangedHandler(ChangeHandler handler) override;

    // The virtual system. Adding or removing an endpoint tells the change
    // handler from the event loop (several changes at once are told once).
    MidiEndpointRef addSource(const QString& model, const QString& name,
                              const QStringList& connectedDevices = {});
    MidiEndpointRef addDestination(const QString& model, const QString& name,
                                   DestinationReceiver receiver = {},
                                   const QStringList& connectedDevices = {});
    // Unplugs an endpoint: its connections go with it. False when unknown.
    bool removeEndpoint(MidiEndpointRef ref);

    // The source emits packets: every input port connected to it receives
    // them. False when the source does not exist.
    bool sourceSend(MidiEndpointRef source, const MidiPacketList& packets);
    // Convenience: one packet holding the bytes.
    bool sourceSendBytes(MidiEndpointRef source, std::vector<std::uint8_t> bytes);

    // Delivers at once whatever input is still waiting for the event loop.
    void flush();
    bool hasPendingInput() const { return !m_inbox.empty(); }

    void setDelivery(Delivery delivery) { m_delivery = delivery; }
    Delivery delivery() const { return m_delivery; }

    // Faults. Unavailable: openClient fails, as without a sequencer device.
    void setServiceAvailable(bool available) { m_available = available; }
    void setPortCreationFails(bool fails) { m_portsFail = fails; }
    void setConnectFails(bool fails) { m_connectFails = fails; }
    void setSendFails(bool fails) { m_sendFails = fails; }

    // Observation.
    const std::vector<SentRecord>& sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }
    void setRecordSent(bool record) { m_recordSent = record; }
    // Every byte sent to the destination, in order, packets joined.
    std::vector<std::uint8_t> sentBytes(MidiEndpointRef destination) const;
    bool isConnected(MidiInputPortId port, MidiEndpointRef source) const;
    int inputPortCount() const { return static_cast<int>(m_ports.size()); }
    bool hasOutputPort() const { return m_outputPort; }
    QString outputPortName() const { return m_outputPortName; }
    QString clientName() const { return m_clientName; }
    QStringList inputPortNames() const;

private:
    struct Endpoint {
        MidiEndpointInfo info;
        DestinationReceiver receiver; // destinations only
    };
    struct InputPort {
        QString name;
        ReadHandler handler;
        std::set<MidiEndpointRef> sources;
    };
    struct InboxItem {
        MidiEndpointRef source;
        MidiPacketList packets;
    };

    bool isSource(MidiEndpointRef ref) const;
    void deliverNow(const InboxItem& item);
    void deliverPending();

    std::vector<Endpoint> m_sources;
    std::vector<Endpoint> m_destinations;
    std::vector<InputPort> m_ports;
    std::deque<InboxItem> m_inbox;
    std::vector<SentRecord> m_sent;
    MidiInputGate m_gate;
    EndpointsChangedNotice m_changeNotice{this};
    QString m_clientName;
    QString m_outputPortName;
    MidiEndpointRef m_nextRef = 1;
    Delivery m_delivery = Delivery::Queued;
    bool m_client = false;
    bool m_outputPort = false;
    bool m_available = true;
    bool m_portsFail = false;
    bool m_connectFails = false;
    bool m_sendFails = false;
    bool m_recordSent = true;
    bool m_deliveryPosted = false;
};

} // namespace vx
