#include "midi/VirtualMidiService.h"

#include <QMetaObject>

#include <algorithm>

namespace vx {

VirtualMidiService::VirtualMidiService(QObject* parent)
    : QObject(parent)
{
}

VirtualMidiService::~VirtualMidiService() = default;

bool VirtualMidiService::openClient(const QString& name)
{
    if (!m_available)
        return false;
    m_client = true;
    m_clientName = name;
    return true;
}

void VirtualMidiService::closeClient()
{
    if (!m_client)
        return;
    m_client = false;
    m_outputPort = false;
    m_ports.clear();
    m_clientName.clear();
}

bool VirtualMidiService::createOutputPort(const QString& name)
{
    if (!m_client || m_portsFail)
        return false;
    m_outputPort = true;
    m_outputPortName = name;
    return true;
}

MidiInputPortId VirtualMidiService::createInputPort(const QString& name, ReadHandler handler)
{
    if (!m_client || m_portsFail)
        return kNoInputPort;
    m_ports.push_back(InputPort{name, std::move(handler), {}});
    return static_cast<MidiInputPortId>(m_ports.size() - 1);
}

MidiEndpointInfo VirtualMidiService::source(int index) const
{
    if (index < 0 || index >= sourceCount())
        return {};
    return m_sources[static_cast<std::size_t>(index)].info;
}

MidiEndpointInfo VirtualMidiService::destination(int index) const
{
    if (index < 0 || index >= destinationCount())
        return {};
    return m_destinations[static_cast<std::size_t>(index)].info;
}

bool VirtualMidiService::isSource(MidiEndpointRef ref) const
{
    return std::any_of(m_sources.begin(), m_sources.end(),
                       [ref](const Endpoint& e) { return e.info.ref == ref; });
}

bool VirtualMidiService::connectSource(MidiInputPortId port, MidiEndpointRef source)
{
    if (!m_client || m_connectFails || port < 0 || port >= inputPortCount() || !isSource(source))
        return false;
    m_ports[static_cast<std::size_t>(port)].sources.insert(source);
    return true;
}

void VirtualMidiService::disconnectSource(MidiInputPortId port, MidiEndpointRef source)
{
    if (port < 0 || port >= inputPortCount())
        return;
    m_ports[static_cast<std::size_t>(port)].sources.erase(source);
}

bool VirtualMidiService::send(MidiEndpointRef destination, const MidiPacketList& packets)
{
    if (!m_client || !m_outputPort || m_sendFails || destination == kNoEndpoint)
        return false;
    auto it = std::find_if(m_destinations.begin(), m_destinations.end(),
                           [destination](const Endpoint& e) { return e.info.ref == destination; });
    if (it == m_destinations.end())
        return false;
    if (m_recordSent)
        m_sent.push_back(SentRecord{destination, packets});
    // A copy: the receiver may unplug its own endpoint while it runs.
    DestinationReceiver receiver = it->receiver;
    if (receiver)
        receiver(packets);
    return true;
}

void VirtualMidiService::setEndpointsChangedHandler(ChangeHandler handler)
{
    m_changeNotice.setHandler(std::move(handler));
}

MidiEndpointRef VirtualMidiService::addSource(const QString& model, const QString& name,
                                              const QStringList& connectedDevices)
{
    Endpoint e;
    e.info = MidiEndpointInfo{m_nextRef++, name, model, connectedDevices};
    m_sources.push_back(std::move(e));
    m_changeNotice.post();
    return m_sources.back().info.ref;
}

MidiEndpointRef VirtualMidiService::addDestination(const QString& model, const QString& name,
                                                   DestinationReceiver receiver,
                                                   const QStringList& connectedDevices)
{
    Endpoint e;
    e.info = MidiEndpointInfo{m_nextRef++, name, model, connectedDevices};
    e.receiver = std::move(receiver);
    m_destinations.push_back(std::move(e));
    m_changeNotice.post();
    return m_destinations.back().info.ref;
}

bool VirtualMidiService::removeEndpoint(MidiEndpointRef ref)
{
    auto drop = [ref](std::vector<Endpoint>& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [ref](const Endpoint& e) { return e.info.ref == ref; });
        if (it == list.end())
            return false;
        list.erase(it);
        return true;
    };
    if (!drop(m_sources) && !drop(m_destinations))
        return false;
    for (InputPort& p : m_ports)
        p.sources.erase(ref);
    // Input already on its way from the unplugged source is lost with it.
    m_inbox.erase(std::remove_if(m_inbox.begin(), m_inbox.end(),
                                 [ref](const InboxItem& i) { return i.source == ref; }),
                  m_inbox.end());
    m_changeNotice.post();
    return true;
}

bool VirtualMidiService::sourceSend(MidiEndpointRef source, const MidiPacketList& packets)
{
    if (!isSource(source))
        return false;
    if (m_delivery == Delivery::Immediate) {
        deliverNow(InboxItem{source, packets});
        return true;
    }
    m_inbox.push_back(InboxItem{source, packets});
    if (!m_deliveryPosted) {
        m_deliveryPosted = true;
        QMetaObject::invokeMethod(this, &VirtualMidiService::deliverPending, Qt::QueuedConnection);
    }
    return true;
}

bool VirtualMidiService::sourceSendBytes(MidiEndpointRef source, std::vector<std::uint8_t> bytes)
{
    MidiPacketList list(1);
    list.front().bytes = std::move(bytes);
    return sourceSend(source, list);
}

void VirtualMidiService::deliverNow(const InboxItem& item)
{
    // The ports connected at the moment of delivery receive the list; a
    // handler may change connections, so the handlers are collected first.
    std::vector<ReadHandler> handlers;
    for (const InputPort& p : m_ports) {
        if (p.sources.count(item.source))
            handlers.push_back(p.handler);
    }
    for (const ReadHandler& h : handlers)
        m_gate.deliver(h, item.source, item.packets);
}

// One packet list per event-loop turn, as a real service delivers them, so
// timers and user input interleave with a long stream of replies.
void VirtualMidiService::deliverPending()
{
    m_deliveryPosted = false;
    if (m_inbox.empty())
        return;
    InboxItem item = std::move(m_inbox.front());
    m_inbox.pop_front();
    if (!m_inbox.empty()) {
        m_deliveryPosted = true;
        QMetaObject::invokeMethod(this, &VirtualMidiService::deliverPending, Qt::QueuedConnection);
    }
    if (m_client)
        deliverNow(item);
}

void VirtualMidiService::flush()
{
    while (!m_inbox.empty()) {
        InboxItem item = std::move(m_inbox.front());
        m_inbox.pop_front();
        if (m_client)
            deliverNow(item);
    }
}

std::vector<std::uint8_t> VirtualMidiService::sentBytes(MidiEndpointRef destination) const
{
    std::vector<std::uint8_t> out;
    for (const SentRecord& r : m_sent) {
        if (r.destination != destination)
            continue;
        for (const MidiPacket& p : r.packets)
            out.insert(out.end(), p.bytes.begin(), p.bytes.end());
    }
    return out;
}

bool VirtualMidiService::isConnected(MidiInputPortId port, MidiEndpointRef source) const
{
    if (port < 0 || port >= inputPortCount())
        return false;
    return m_ports[static_cast<std::size_t>(port)].sources.count(source) > 0;
}

QStringList VirtualMidiService::inputPortNames() const
{
    QStringList names;
    for (const InputPort& p : m_ports)
        names << p.name;
    return names;
}

} // namespace vx
