#include "midi/AlsaMidiService.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <poll.h>

#include <cstdarg>
#include <cstdio>

namespace vx {

Q_LOGGING_CATEGORY(lcAlsa, "vx.midi.alsa", QtWarningMsg)

namespace {

// ALSA prints its own errors on stderr (a machine without a sequencer would
// see "cannot open /dev/snd/seq" at every start); they go to the logging
// category instead, which is off by default. The program says what matters
// itself.
void alsaErrorToLog(const char* file, int line, const char* function, int err, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcAlsa) << file << line << function << (err ? snd_strerror(err) : "") << text;
}

} // namespace

AlsaMidiService::AlsaMidiService(QString sequencerName, QObject* parent)
    : QObject(parent)
    , m_sequencerName(std::move(sequencerName))
{
    snd_lib_error_set_handler(&alsaErrorToLog);
}

AlsaMidiService::~AlsaMidiService()
{
    closeClient();
}

bool AlsaMidiService::openClient(const QString& name)
{
    if (m_seq)
        return true;
    snd_seq_t* seq = nullptr;
    const QByteArray device = m_sequencerName.toLocal8Bit();
    const int err = snd_seq_open(&seq, device.constData(), SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    if (err < 0 || !seq) {
        qCDebug(lcAlsa) << "cannot open the sequencer" << m_sequencerName << snd_strerror(err);
        return false;
    }
    // From here on the handle is owned: any early return closes it.
    std::unique_ptr<snd_seq_t, SeqCloser> owner(seq);
    const QByteArray clientName = name.toUtf8();
    snd_seq_set_client_name(seq, clientName.constData());
    const int clientId = snd_seq_client_id(seq);
    if (clientId < 0)
        return false;

    // A hidden port that hears the system's announcements (hot-plug).
    const int announce = snd_seq_create_simple_port(
        seq, "announce", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
        SND_SEQ_PORT_TYPE_APPLICATION);
    if (announce >= 0)
        snd_seq_connect_from(seq, announce, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);

    const int count = snd_seq_poll_descriptors_count(seq, POLLIN);
    std::vector<pollfd> fds(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        snd_seq_poll_descriptors(seq, fds.data(), static_cast<unsigned int>(count), POLLIN);

    m_seq = std::move(owner);
    m_clientId = clientId;
    m_announcePort = announce;
    for (const pollfd& p : fds) {
        auto* n = new QSocketNotifier(p.fd, QSocketNotifier::Read, this);
        connect(n, &QSocketNotifier::activated, this, &AlsaMidiService::readEvents);
        m_notifiers.push_back(n);
    }
    return true;
}

void AlsaMidiService::closeClient()
{
    if (!m_seq)
        return;
    for (QSocketNotifier* n : m_notifiers) {
        n->setEnabled(false);
        n->deleteLater();
    }
    m_notifiers.clear();
    m_inputs.clear();
    m_outPort = -1;
    m_announcePort = -1;
    m_clientId = -1;
    m_seq.reset(); // closing the client ends its ports and subscriptions
}

bool AlsaMidiService::createOutputPort(const QString& name)
{
    if (!m_seq)
        return false;
    if (m_outPort >= 0)
        return true;
    const QByteArray n = name.toUtf8();
    // Readable by us only: no SUBS_READ, so nobody else subscribes to it.
    const int port = snd_seq_create_simple_port(m_seq.get(), n.constData(), SND_SEQ_PORT_CAP_READ,
                                                SND_SEQ_PORT_TYPE_MIDI_GENERIC
                                                    | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0)
        return false;
    m_outPort = port;
    return true;
}

MidiInputPortId AlsaMidiService::createInputPort(const QString& name, ReadHandler handler)
{
    if (!m_seq)
        return kNoInputPort;
    const QByteArray n = name.toUtf8();
    const int port = snd_seq_create_simple_port(
        m_seq.get(), n.constData(), SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0)
        return kNoInputPort;
    m_inputs.push_back(InputPort{port, std::move(handler)});
    return static_cast<MidiInputPortId>(m_inputs.size() - 1);
}

std::vector<MidiEndpointInfo> AlsaMidiService::listEndpoints(bool sources) const
{
    std::vector<MidiEndpointInfo> out;
    if (!m_seq)
        return out;
    snd_seq_client_info_t* cinfo = nullptr;
    snd_seq_port_info_t* pinfo = nullptr;
    snd_seq_client_info_alloca(&cinfo);
    snd_seq_port_info_alloca(&pinfo);
    snd_seq_client_info_set_client(cinfo, -1);
    while (snd_seq_query_next_client(m_seq.get(), cinfo) >= 0) {
        const int client = snd_seq_client_info_get_client(cinfo);
        if (client == SND_SEQ_CLIENT_SYSTEM || client == m_clientId)
            continue;
        const QString clientName = QString::fromUtf8(snd_seq_client_info_get_name(cinfo));
        snd_seq_port_info_set_client(pinfo, client);
        snd_seq_port_info_set_port(pinfo, -1);
        while (snd_seq_query_next_port(m_seq.get(), pinfo) >= 0) {
            const unsigned int caps = snd_seq_port_info_get_capability(pinfo);
            if (sources ? !alsa::isSourcePort(caps) : !alsa::isDestinationPort(caps))
                continue;
            MidiEndpointInfo info;
            info.ref = alsa::endpointRef(client, snd_seq_port_info_get_port(pinfo));
            info.model = clientName;
            info.name = alsa::portNameWithoutClient(
                clientName, QString::fromUtf8(snd_seq_port_info_get_name(pinfo)));
            out.push_back(std::move(info));
        }
    }
    return out;
}

int AlsaMidiService::sourceCount() const
{
    return static_cast<int>(listEndpoints(true).size());
}

int AlsaMidiService::destinationCount() const
{
    return static_cast<int>(listEndpoints(false).size());
}

MidiEndpointInfo AlsaMidiService::source(int index) const
{
    const auto list = listEndpoints(true);
    if (index < 0 || index >= static_cast<int>(list.size()))
        return {};
    return list[static_cast<std::size_t>(index)];
}

MidiEndpointInfo AlsaMidiService::destination(int index) const
{
    const auto list = listEndpoints(false);
    if (index < 0 || index >= static_cast<int>(list.size()))
        return {};
    return list[static_cast<std::size_t>(index)];
}

bool AlsaMidiService::connectSource(MidiInputPortId port, MidiEndpointRef source)
{
    if (!m_seq || port < 0 || port >= static_cast<int>(m_inputs.size()))
        return false;
    const auto addr = alsa::endpointAddress(source);
    if (!addr)
        return false;
    return snd_seq_connect_from(m_seq.get(), m_inputs[static_cast<std::size_t>(port)].alsaPort,
                                addr->first, addr->second) >= 0;
}

void AlsaMidiService::disconnectSource(MidiInputPortId port, MidiEndpointRef source)
{
    if (!m_seq || port < 0 || port >= static_cast<int>(m_inputs.size()))
        return;
    const auto addr = alsa::endpointAddress(source);
    if (!addr)
        return;
    snd_seq_disconnect_from(m_seq.get(), m_inputs[static_cast<std::size_t>(port)].alsaPort, addr->first,
                            addr->second);
}

bool AlsaMidiService::send(MidiEndpointRef destination, const MidiPacketList& packets)
{
    if (!m_seq || m_outPort < 0)
        return false;
    const auto addr = alsa::endpointAddress(destination);
    if (!addr)
        return false;
    // Every packet is checked before the first event goes out.
    std::vector<std::vector<alsa::OutgoingPiece>> plan;
    plan.reserve(packets.size());
    for (const MidiPacket& p : packets) {
        auto pieces = alsa::splitOutgoing(std::span<const std::uint8_t>(p.bytes));
        if (!pieces)
            return false;
        plan.push_back(std::move(*pieces));
    }
    for (const auto& pieces : plan) {
        for (const alsa::OutgoingPiece& piece : pieces) {
            snd_seq_event_t ev;
            snd_seq_ev_clear(&ev);
            if (!m_codec.encode(piece, ev))
                return false;
            snd_seq_ev_set_source(&ev, m_outPort);
            snd_seq_ev_set_dest(&ev, addr->first, addr->second);
            snd_seq_ev_set_direct(&ev);
            if (snd_seq_event_output_direct(m_seq.get(), &ev) < 0)
                return false;
        }
    }
    return true;
}

void AlsaMidiService::setEndpointsChangedHandler(ChangeHandler handler)
{
    m_changeNotice.setHandler(std::move(handler));
}

// Reads everything the sequencer holds now; each MIDI event is handed to its
// port's read handler as a packet list of one packet.
void AlsaMidiService::readEvents()
{
    while (m_seq) {
        snd_seq_event_t* ev = nullptr;
        const int r = snd_seq_event_input(m_seq.get(), &ev);
        if (r == -ENOSPC)
            continue; // input overran: what was lost is lost; read on
        if (r < 0 || !ev) // -EAGAIN: nothing more to read now
            break;
        if (ev->dest.port == m_announcePort || ev->source.client == SND_SEQ_CLIENT_SYSTEM) {
            m_changeNotice.post();
            continue;
        }
        const std::vector<std::uint8_t> bytes = m_codec.decode(*ev);
        if (bytes.empty())
            continue;
        const MidiEndpointRef source = alsa::endpointRef(ev->source.client, ev->source.port);
        for (const InputPort& in : m_inputs) {
            if (in.alsaPort != ev->dest.port)
                continue;
            MidiPacketList list(1);
            list.front().bytes = bytes;
            m_gate.deliver(in.handler, source, list);
            break;
        }
    }
}

} // namespace vx
