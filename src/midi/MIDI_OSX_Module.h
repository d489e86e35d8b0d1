#pragma once
// The MIDI back end over the MIDI service (ALSA on Linux, the virtual service
// in tests): one client, one output port, two input ports (the synthesizer
// input, whose packets go to the receive filter, and the keyboard input, whose
// channel messages pass straight on to the synthesizer), the lists of the
// system's sources and destinations under display names, reconnection of the
// ports saved by the last run, and the senders. When the system's ports
// change (a synthesizer switched off and on, a cable re-plugged), each port in
// use is found again by its saved display name: one whose endpoint went keeps
// its name and waits, and is connected again when an endpoint of that name
// returns; ports whose endpoint stayed are left alone. While no port has
// been chosen at all, a change after the start-up search runs it once more.
//
// Display name of an endpoint: model ":" name, and ":" plus the names of the
// devices wired to it joined by ", " when there are any ("XY-1:Port 1",
// "XY-1:Port 1:Piano, Drums", ":Port 1" without a model). Saved names and the
// port search compare display names without regard to letter case.

#include "midi/MidiBackend.h"
#include "midi/MidiService.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct MidiSettings;
struct PortLists;

class MIDI_OSX_Module : public QObject, public MidiBackend {
    Q_OBJECT
public:
    // Texts of the system: the client's and the ports' names (what patchbays
    // and `aconnect -l` show) and the one message the back end shows.
    static constexpr const char* kClientName = "Vortalux Editor";
    static constexpr const char* kOutPortName = "Synth Out";
    static constexpr const char* kInPortName = "Synth In";
    static constexpr const char* kKbdPortName = "Keyboard In";
    static constexpr const char* kClientFailureText = "Couldn't create a MIDI Client...";
    // The synthesizer's own ports, as the port search finds them (lower case).
    static constexpr const char* kSynthSourceName = "vortalux:kbd/knob";
    static constexpr const char* kSynthDestinationName = "vortalux:sound";
    static constexpr int kMaxPorts = 128;
    static constexpr int kSearchDelayMs = 1000;

    MIDI_OSX_Module(MidiService& service, MidiSettings& ports, PortLists& lists, MidiBackendHost& host,
                    QObject* parent = nullptr);
    ~MIDI_OSX_Module() override;

    // MidiBackend
    void Initialize() override { Initialize_MIDI_OSX(); }
    void Kill() override { KillMIDI_OSX(); }
    void GetDeviceNames() override { GetDeviceNamesOSX(); }
    bool DeviceListChanged() const override;
    void MIDI_OUT_ACTIVATE() override { MIDI_OUT_OSX_ACTIVATE(); }
    void MIDI_IN_ACTIVATE() override { MIDI_IN_OSX_ACTIVATE(); }
    void MIDI_KBD_ACTIVATE() override { MIDI_KBD_OSX_ACTIVATE(); }
    void MIDI_OUT_DEACTIVATE() override { MIDI_OUT_OSX_DEACTIVATE(); }
    void MIDI_IN_DEACTIVATE() override { MIDI_IN_OSX_DEACTIVATE(); }
    void MIDI_KBD_DEACTIVATE() override { MIDI_KBD_OSX_DEACTIVATE(); }
    void SearchForIF_Action() override;
    bool sendSysex(std::span<const std::uint8_t> message) override;
    bool sendCC(int status, int data1, int data2) override { return MSBMIDIActionOutCC(status, data1, data2); }
    bool sendPR(int status, int data1) override { return MSBMIDIActionOutPR(status, data1); }
    bool isOffline() const override { return m_offline; }
    bool outputOpen() const override { return !m_offline && m_currentDest != kNoEndpoint; }

    void Initialize_MIDI_OSX();
    void KillMIDI_OSX();
    void GetDeviceNamesOSX();
    void MSBSetupDestinations();
    void MSBSetupSources();
    void GetOSXDestination(int index);
    void GetOSXSource(int index);
    static QString MSBGetDeviceNames(const MidiEndpointInfo& endpoint);
    static QString displayName(const MidiEndpointInfo& endpoint);

    void MIDI_OUT_OSX_ACTIVATE();
    void MIDI_IN_OSX_ACTIVATE();
    void MIDI_KBD_OSX_ACTIVATE();
    void MIDI_OUT_OSX_DEACTIVATE();
    void MIDI_IN_OSX_DEACTIVATE();
    void MIDI_KBD_OSX_DEACTIVATE();

    // One piece (at most sysex::kPieceSize bytes) of an exclusive message, as one packet.
    bool MSBMIDIActionOutSYX(std::span<const std::uint8_t> piece);
    bool MSBMIDIActionOutCC(int status, int data1, int data2);
    bool MSBMIDIActionOutPR(int status, int data1);

    // Read handlers of the two input ports.
    void MIDIInPortIn_Event_Read(const MidiPacketList& packets);
    void MIDIInPortKbd_Event_Read(const MidiPacketList& packets);
    // The keyboard thru: the packet list, unchanged, to the current destination;
    // the MIDI-out lamp lights when it left. Every sender ends here.
    bool MSBMIDIActionTHRU(const MidiPacketList& packets);

    // What the module holds (read by the setup window and tests).
    MidiEndpointRef currentDest() const { return m_currentDest; }
    MidiEndpointRef currentSource() const { return m_currentSource; }
    MidiEndpointRef currentSourceKBD() const { return m_currentSourceKBD; }
    const std::vector<MidiEndpointRef>& realDestinations() const { return m_realDestinations; }
    const std::vector<MidiEndpointRef>& realSources() const { return m_realSources; }
    QTimer& SearchForIF() { return m_searchTimer; }

    // The system's ports changed: the lists are read again, the ports in use
    // found again by their saved names, then devicesChanged.
    void systemPortsChanged();

signals:
    // The system's sources or destinations changed (a device plugged in or
    // out), after the lists were read again and returning ports reconnected.
    void devicesChanged();

private:
    // One of the two input ports: the source of the row connected to it, and
    // its display name kept (row from MIDI_IN_NUMBER or MIDI_KBD_NUMBER).
    void connectInput(std::int64_t row, MidiInputPortId port, MidiEndpointRef& current, std::string& name);
    void disconnectInput(MidiInputPortId port, MidiEndpointRef current);
    // One input port with a saved name, found at row (-1: not listed now).
    void reconnectInput(std::int64_t row, std::int64_t& number, MidiInputPortId port, MidiEndpointRef& current,
                        std::string& name);

    MidiService& m_service;
    MidiSettings& m_ports;  // the ports chosen, read at start-up and kept current
    PortLists& m_lists;     // the ports found by the last enumeration
    MidiBackendHost& m_host;
    MidiInputPortId m_portIn = kNoInputPort;
    MidiInputPortId m_portKbd = kNoInputPort;
    bool m_outport = false;
    bool m_offline = false;
    std::vector<MidiEndpointRef> m_realDestinations;
    std::vector<MidiEndpointRef> m_realSources;
    MidiEndpointRef m_currentDest = kNoEndpoint;
    MidiEndpointRef m_currentSource = kNoEndpoint;
    MidiEndpointRef m_currentSourceKBD = kNoEndpoint;
    QTimer m_searchTimer;
    bool m_searched = false; // the start-up search has run
};

} // namespace vx
