#include "midi/MIDI_OSX_Module.h"

#include "state/MidiSettings.h"
#include "state/PortLists.h"
#include "state/WindowFlags.h"
#include "midi/PortSearch.h"
#include "midi/SysexMessages.h"

#include <algorithm>

namespace vx {

namespace {

// A short message the output may carry: a status byte (never the exclusive
// start or end) followed by 7-bit data bytes.
bool validShort(int status, std::initializer_list<int> data)
{
    if (status < 0x80 || status > 0xFF || status == 0xF0 || status == 0xF7)
        return false;
    return std::all_of(data.begin(), data.end(), [](int d) { return d >= 0 && d < 0x80; });
}

} // namespace

MIDI_OSX_Module::MIDI_OSX_Module(MidiService& service, MidiSettings& ports, PortLists& lists, MidiBackendHost& host,
                                 QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_ports(ports)
    , m_lists(lists)
    , m_host(host)
{
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(kSearchDelayMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &MIDI_OSX_Module::SearchForIF_Action);
}

MIDI_OSX_Module::~MIDI_OSX_Module()
{
    // The service may outlive this module: its handlers must not reach us.
    m_service.setEndpointsChangedHandler({});
    if (m_portIn != kNoInputPort || m_portKbd != kNoInputPort || m_outport)
        m_service.closeClient();
}

void MIDI_OSX_Module::Initialize_MIDI_OSX()
{
    m_host.ReadWrite_MIDI(false);
    m_searched = false;

    if (!m_service.openClient(QString::fromLatin1(kClientName))) {
        // No MIDI service (no sequencer device): say so once and run off-line.
        m_offline = true;
        m_host.showMessage(QString::fromLatin1(kClientFailureText));
        return;
    }
    m_offline = false;
    m_service.setEndpointsChangedHandler([this] { systemPortsChanged(); });

    m_outport = m_service.createOutputPort(QString::fromLatin1(kOutPortName));
    if (!m_outport)
        return;
    m_portIn = m_service.createInputPort(
        QString::fromLatin1(kInPortName),
        [this](MidiEndpointRef, const MidiPacketList& packets) { MIDIInPortIn_Event_Read(packets); });
    if (m_portIn == kNoInputPort)
        return;
    m_portKbd = m_service.createInputPort(
        QString::fromLatin1(kKbdPortName),
        [this](MidiEndpointRef, const MidiPacketList& packets) { MIDIInPortKbd_Event_Read(packets); });
    if (m_portKbd == kNoInputPort)
        return;

    GetDeviceNamesOSX();
    findSavedPorts(m_ports, m_lists);

    if (m_ports.MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (m_ports.MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (m_ports.MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();

    m_searchTimer.start();
}

void MIDI_OSX_Module::KillMIDI_OSX()
{
    m_searchTimer.stop();
    m_host.ReadWrite_MIDI(true);
    if (!m_service.hasClient())
        return;
    m_service.closeClient();
    m_outport = false;
    m_portIn = kNoInputPort;
    m_portKbd = kNoInputPort;
    // After the close there is nothing left for the deactivations to undo.
    MIDI_OUT_OSX_DEACTIVATE();
    MIDI_IN_OSX_DEACTIVATE();
    MIDI_KBD_OSX_DEACTIVATE();
}

bool MIDI_OSX_Module::DeviceListChanged() const
{
    return std::min(m_service.sourceCount(), kMaxPorts) != m_lists.MIDIPORT_IN_COUNT
        || std::min(m_service.destinationCount(), kMaxPorts) != m_lists.MIDIPORT_OUT_COUNT;
}

void MIDI_OSX_Module::GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

// Names beyond the new count stay as earlier enumerations left them; readers
// look only at elements 1 .. count.
void MIDI_OSX_Module::MSBSetupDestinations()
{
    m_realDestinations.clear();
    const int count = std::clamp(m_service.destinationCount(), 0, kMaxPorts);
    m_lists.MIDIPORT_OUT_COUNT = count;
    for (int k = 0; k < count; ++k)
        GetOSXDestination(k);
}

void MIDI_OSX_Module::MSBSetupSources()
{
    m_realSources.clear();
    const int count = std::clamp(m_service.sourceCount(), 0, kMaxPorts);
    m_lists.MIDIPORT_IN_COUNT = count;
    for (int k = 0; k < count; ++k)
        GetOSXSource(k);
}

// Row k of the names and entry k of the endpoint list always describe the
// same port: an endpoint that vanished meanwhile keeps its row, empty.
void MIDI_OSX_Module::GetOSXDestination(int index)
{
    const MidiEndpointInfo info = m_service.destination(index);
    m_lists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(index + 1)] =
        info.isValid() ? displayName(info).toStdString() : std::string();
    m_realDestinations.push_back(info.ref);
}

void MIDI_OSX_Module::GetOSXSource(int index)
{
    const MidiEndpointInfo info = m_service.source(index);
    m_lists.MIDIPORT_IN_NAME[static_cast<std::size_t>(index + 1)] =
        info.isValid() ? displayName(info).toStdString() : std::string();
    m_realSources.push_back(info.ref);
}

QString MIDI_OSX_Module::MSBGetDeviceNames(const MidiEndpointInfo& endpoint)
{
    QStringList names;
    for (const QString& n : endpoint.connectedDevices) {
        if (!n.isEmpty())
            names << n;
    }
    return names.join(QStringLiteral(", "));
}

QString MIDI_OSX_Module::displayName(const MidiEndpointInfo& endpoint)
{
    QString name = endpoint.model + QLatin1Char(':') + endpoint.name;
    const QString devices = MSBGetDeviceNames(endpoint);
    if (!devices.isEmpty())
        name += QLatin1Char(':') + devices;
    return name;
}

// Activations. The caller stores the row first; -1 chooses none. A row the
// last enumeration does not hold is refused and changes nothing.
void MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE()
{
    const std::int64_t row = m_ports.MIDI_OUT_NUMBER;
    if (row >= static_cast<std::int64_t>(m_realDestinations.size()))
        return;
    MIDI_OUT_OSX_DEACTIVATE();
    if (row < 0) {
        m_currentDest = kNoEndpoint;
        m_ports.MIDI_OUT_STRING.clear();
        return;
    }
    m_currentDest = m_realDestinations[static_cast<std::size_t>(row)];
    m_ports.MIDI_OUT_STRING = m_lists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(row + 1)];
}

void MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE()
{
    connectInput(m_ports.MIDI_IN_NUMBER, m_portIn, m_currentSource, m_ports.MIDI_IN_STRING);
}

void MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE()
{
    connectInput(m_ports.MIDI_KBD_NUMBER, m_portKbd, m_currentSourceKBD, m_ports.MIDI_KBD_STRING);
}

void MIDI_OSX_Module::connectInput(std::int64_t row, MidiInputPortId port, MidiEndpointRef& current,
                                   std::string& name)
{
    if (row >= static_cast<std::int64_t>(m_realSources.size()))
        return;
    disconnectInput(port, current);
    if (row < 0) {
        current = kNoEndpoint;
        name.clear();
        return;
    }
    current = m_realSources[static_cast<std::size_t>(row)];
    m_service.connectSource(port, current);
    name = m_lists.MIDIPORT_IN_NAME[static_cast<std::size_t>(row + 1)];
    if (port == m_portIn)
        m_host.synthInputConnected();
}

// The output keeps its destination: every send names it, so there is no
// connection to drop.
void MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE() {}

void MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE()
{
    disconnectInput(m_portIn, m_currentSource);
}

void MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE()
{
    disconnectInput(m_portKbd, m_currentSourceKBD);
}

void MIDI_OSX_Module::disconnectInput(MidiInputPortId port, MidiEndpointRef current)
{
    if (current != kNoEndpoint)
        m_service.disconnectSource(port, current);
}

void MIDI_OSX_Module::systemPortsChanged()
{
    if (!m_service.hasClient())
        return;
    GetDeviceNamesOSX();
    MidiSettings found = m_ports;
    findSavedPorts(found, m_lists);
    if (!m_ports.MIDI_OUT_STRING.empty()) {
        m_ports.MIDI_OUT_NUMBER = found.MIDI_OUT_NUMBER;
        if (found.MIDI_OUT_NUMBER < 0)
            m_currentDest = kNoEndpoint;
        else if (m_realDestinations[static_cast<std::size_t>(found.MIDI_OUT_NUMBER)] != m_currentDest)
            MIDI_OUT_OSX_ACTIVATE();
    }
    reconnectInput(found.MIDI_IN_NUMBER, m_ports.MIDI_IN_NUMBER, m_portIn, m_currentSource, m_ports.MIDI_IN_STRING);
    reconnectInput(found.MIDI_KBD_NUMBER, m_ports.MIDI_KBD_NUMBER, m_portKbd, m_currentSourceKBD,
                   m_ports.MIDI_KBD_STRING);
    // Nothing chosen yet (a first run, the synthesizer switched on after the
    // start-up search): its own ports are looked for as at start-up.
    if (m_searched && m_ports.MIDI_IN_STRING.empty() && m_ports.MIDI_OUT_STRING.empty())
        SearchForIF_Action();
    emit devicesChanged();
}

// A port nobody chose (no saved name) is not touched. An endpoint that went
// took its connection with it; the name stays for its return.
void MIDI_OSX_Module::reconnectInput(std::int64_t row, std::int64_t& number, MidiInputPortId port,
                                     MidiEndpointRef& current, std::string& name)
{
    if (name.empty())
        return;
    number = row;
    if (row < 0) {
        current = kNoEndpoint;
        return;
    }
    if (m_realSources[static_cast<std::size_t>(row)] != current)
        connectInput(row, port, current, name);
}

// Every matching source is connected in turn (the last stays); the first
// matching destination becomes the output and the synthesizer is asked to
// identify itself.
void MIDI_OSX_Module::SearchForIF_Action()
{
    m_searched = true;
    if (openSynthPorts(m_ports, m_lists, QString::fromLatin1(kSynthSourceName), QString::fromLatin1(kSynthDestinationName),
                       [this] { MIDI_IN_OSX_ACTIVATE(); }, [this] { MIDI_OUT_OSX_ACTIVATE(); }))
        m_host.Poll();
}

bool MIDI_OSX_Module::sendSysex(std::span<const std::uint8_t> message)
{
    for (const auto piece : sysex::pieces(message, sysex::kPieceSize)) {
        if (!MSBMIDIActionOutSYX(piece))
            return false;
    }
    return true;
}

bool MIDI_OSX_Module::MSBMIDIActionOutSYX(std::span<const std::uint8_t> piece)
{
    return MSBMIDIActionTHRU({MidiPacket{0, {piece.begin(), piece.end()}}});
}

bool MIDI_OSX_Module::MSBMIDIActionOutCC(int status, int data1, int data2)
{
    if (!validShort(status, {data1, data2}))
        return false;
    return MSBMIDIActionTHRU({MidiPacket{0, {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1),
                                             static_cast<std::uint8_t>(data2)}}});
}

bool MIDI_OSX_Module::MSBMIDIActionOutPR(int status, int data1)
{
    if (!validShort(status, {data1}))
        return false;
    return MSBMIDIActionTHRU({MidiPacket{0, {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1)}}});
}

void MIDI_OSX_Module::MIDIInPortIn_Event_Read(const MidiPacketList& packets)
{
    for (const MidiPacket& p : packets)
        m_host.SysexFilter(std::span<const std::uint8_t>(p.bytes));
}

// A packet from the keyboard port is judged by its first byte. Below F0 (a
// channel message, or a piece that continues an exclusive message) it lights
// the keyboard lamp, and a note on the program channel lights or darkens its
// on-screen key (the velocity not looked at); it passes on whole and alone
// unless it carries any part of an exclusive message, which never reaches the
// synthesizer from this port. System messages pass only with clock thru on,
// and light no keyboard lamp.
void MIDI_OSX_Module::MIDIInPortKbd_Event_Read(const MidiPacketList& packets)
{
    for (const MidiPacket& p : packets) {
        if (p.bytes.empty())
            continue;
        const int b = p.bytes.front();
        if (b < 0xF0) {
            const bool exclusivePiece = b < 0x80
                || std::any_of(p.bytes.begin(), p.bytes.end(),
                               [](std::uint8_t x) { return x >= 0xF0 && x <= 0xF7; });
            if (!exclusivePiece)
                MSBMIDIActionTHRU(MidiPacketList{p});
            const bool onChannel = b >= 0x80 && m_host.VPiano_Win() && (b & 0x0F) == m_host.programChannel();
            if (onChannel && p.bytes.size() >= 2 && p.bytes[1] < 0x80) {
                if (b <= 0x8F)
                    m_host.NoteOFF_R(p.bytes[1]);
                else if (b <= 0x9F)
                    m_host.NoteON_R(p.bytes[1]);
            }
            m_host.Trigger_KBD();
        } else if (b != 0xF0 && b != 0xF7 && m_ports.ClockOn) {
            MSBMIDIActionTHRU(MidiPacketList{p});
        }
    }
}

bool MIDI_OSX_Module::MSBMIDIActionTHRU(const MidiPacketList& packets)
{
    if (!m_service.send(m_currentDest, packets))
        return false;
    m_host.Trigger_OUT();
    return true;
}

} // namespace vx
