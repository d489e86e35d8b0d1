#pragma once
// What the MIDI engine needs of a back end (start, shut-down, the port lists,
// opening and closing the three ports, sending), and what a back end calls
// out to (MidiBackendHost). Two back ends implement it: MIDI_OSX_Module over
// the MIDI service (ALSA, or the virtual service in tests) and MIDI_PC_Module
// over the device kit. The port state they share lives in AppState
// (MIDIPORT_*_NAME / _COUNT, MIDI_*_NUMBER, MIDI_*_STRING, ClockOn).

#include <QString>

#include <cstdint>
#include <span>

namespace vx {

// Everything a back end reaches outside itself. Every call has a harmless
// default, so tests and an application still being assembled override only
// what they use.
class MidiBackendHost {
public:
    virtual ~MidiBackendHost() = default;

    // The model's MIDI settings file: read (false) or write (true).
    virtual void ReadWrite_MIDI(bool /*write*/) {}
    // Tells the user something (a message box in the application).
    virtual void showMessage(const QString& /*text*/) {}
    // The receive filter: one packet from the synthesizer input.
    virtual void SysexFilter(std::span<const std::uint8_t> /*packet*/) {}
    // The device inquiry, sent after the port search opened an output.
    virtual void Poll() {}
    // The synthesizer input port was connected (chosen, found or back after
    // an unplug): what was owed on an earlier connection will not come.
    virtual void synthInputConnected() {}
    // Activity lamps.
    virtual void Trigger_OUT() {}
    virtual void Trigger_KBD() {}
    // The on-screen keyboard: open flag and the received-note display.
    virtual bool VPiano_Win() const { return false; }
    virtual void NoteON_R(int /*note*/) {}
    virtual void NoteOFF_R(int /*note*/) {}
    // The one MIDI channel 0-15 (notes from the keyboard port on it light keys).
    virtual int programChannel() const { return 0; }
};

class MidiBackend {
public:
    virtual ~MidiBackend() = default;

    // Start-up: settings, client and ports, saved ports reconnected by name,
    // the one-second port search armed.
    virtual void Initialize() = 0;
    // Quit: the settings file is written, then the ports are closed.
    virtual void Kill() = 0;

    // Re-reads the system's ports into the shared name lists and counts.
    virtual void GetDeviceNames() = 0;
    // True when the system's present port counts differ from the listed ones.
    virtual bool DeviceListChanged() const = 0;

    // Open the port of the row stored in MIDI_OUT_NUMBER / MIDI_IN_NUMBER /
    // MIDI_KBD_NUMBER (-1 for none), and close them again.
    virtual void MIDI_OUT_ACTIVATE() = 0;
    virtual void MIDI_IN_ACTIVATE() = 0;
    virtual void MIDI_KBD_ACTIVATE() = 0;
    virtual void MIDI_OUT_DEACTIVATE() = 0;
    virtual void MIDI_IN_DEACTIVATE() = 0;
    virtual void MIDI_KBD_DEACTIVATE() = 0;

    // The port search: looks for the synthesizer's own ports by name and
    // opens them (then the device inquiry). Runs one second after start-up.
    virtual void SearchForIF_Action() = 0;

    // Senders. A whole exclusive message (F0 ... F7), cut into the pieces
    // this back end's ports carry; false when a piece could not be sent (the
    // rest of the message is then not sent). Channel messages: refused when
    // the status is below 0x80 or a data byte is 0x80 or above.
    virtual bool sendSysex(std::span<const std::uint8_t> message) = 0;
    virtual bool sendCC(int status, int data1, int data2) = 0;
    virtual bool sendPR(int status, int data1) = 0;

    // True once start-up found the platform's MIDI service missing: the
    // program runs off-line, with no ports.
    virtual bool isOffline() const = 0;
    // True while an output port is open: what is sent can reach the synthesizer.
    virtual bool outputOpen() const { return !isOffline(); }
};

} // namespace vx
