#pragma once
// The MIDI back end over the device kit (the Windows MIDI services): a client
// that lists the devices, the synthesizer input, the keyboard (controller)
// input and the output, each a kit device object that every activation
// replaces. Short messages arrive and leave as status and two data bytes,
// exclusive messages as blocks. The program itself always runs the MIDI
// service back end (MIDI_OSX_Module, over ALSA); this one runs in the tests,
// over the virtual kit, the only kit there is.

#include "midi/DeviceKit.h"
#include "midi/MidiBackend.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

namespace vx {

struct MidiSettings;
struct PortLists;

class MIDI_PC_Module : public QObject, public MidiBackend {
    Q_OBJECT
public:
    static constexpr int kInputBufferSize = 65536;
    static constexpr int kKeyboardBufferSize = 1024;
    static constexpr int kMaxDevices = 128;
    static constexpr int kIdleIntervalMs = 100;
    static constexpr int kSearchDelayMs = 1000;
    // An exclusive message up to this size leaves whole, a longer one in
    // blocks of kSysexBlockSize.
    static constexpr std::size_t kSysexWholeSize = 256;
    static constexpr std::size_t kSysexBlockSize = 128;
    // The synthesizer's own devices, as the port search finds them (lower case).
    static constexpr const char* kSynthInputName = "midiin2 (vortalux)";
    static constexpr const char* kSynthOutputName = "midiout2 (vortalux)";

    MIDI_PC_Module(DeviceKit& kit, MidiSettings& ports, PortLists& lists, MidiBackendHost& host, QObject* parent = nullptr);
    ~MIDI_PC_Module() override;

    // MidiBackend
    void Initialize() override { Initialize_MIDI_PC(); }
    void Kill() override { KillMIDI_PC(); }
    void GetDeviceNames() override { GetDeviceNamesPC(); }
    bool DeviceListChanged() const override;
    void MIDI_OUT_ACTIVATE() override { MIDI_OUT_PC_ACTIVATE(); }
    void MIDI_IN_ACTIVATE() override { MIDI_IN_PC_ACTIVATE(); }
    void MIDI_KBD_ACTIVATE() override { MIDI_KBD_PC_ACTIVATE(); }
    void MIDI_OUT_DEACTIVATE() override { MIDI_OUT_PC_DEACTIVATE(); }
    void MIDI_IN_DEACTIVATE() override { MIDI_IN_PC_DEACTIVATE(); }
    void MIDI_KBD_DEACTIVATE() override { MIDI_KBD_PC_DEACTIVATE(); }
    void SearchForIF_Action() override;
    bool sendSysex(std::span<const std::uint8_t> message) override;
    bool sendCC(int status, int data1, int data2) override;
    bool sendPR(int status, int data1) override;
    bool isOffline() const override { return false; }
    bool outputOpen() const override { return m_outputOpen; }

    void Initialize_MIDI_PC();
    void KillMIDI_PC();
    void GetDeviceNamesPC();
    void MIDI_IN_PC_ACTIVATE();
    void MIDI_KBD_PC_ACTIVATE();
    void MIDI_OUT_PC_ACTIVATE();
    void MIDI_IN_PC_DEACTIVATE();
    void MIDI_KBD_PC_DEACTIVATE();
    void MIDI_OUT_PC_DEACTIVATE();

    // Events of the two input ports.
    void MyWindowsMIDIInput_ShortMessage(int status, int data1, int data2);
    void MyWindowsMIDIInput_LongMessage(std::span<const std::uint8_t> block);
    void MyWindowsMIDIKeyboard_ShortMessage(int status, int data1, int data2);

    DeviceKitClient* MIDI_PC_CLIENT() const { return m_client.get(); }
    DeviceKitInput* MIDI_PC_INPUT_IN() const { return m_input.get(); }
    DeviceKitInput* MIDI_PC_INPUT_KBD() const { return m_keyboard.get(); }
    DeviceKitOutput* MIDI_PC_OUTPUT_OUT() const { return m_output.get(); }
    QTimer& WinMIDITimer() { return m_idleTimer; }
    QTimer& SearchForIF() { return m_searchTimer; }

private:
    void WinMIDITimer_Action();
    void startInput(DeviceKitInput& input, std::int64_t number, std::string& savedName);

    DeviceKit& m_kit;
    MidiSettings& m_ports;  // the ports chosen, read at start-up and kept current
    PortLists& m_lists;     // the ports found by the last enumeration
    MidiBackendHost& m_host;
    // Outputs before inputs: the keyboard port, connected to an output
    // object, goes first when the module ends.
    std::unique_ptr<DeviceKitClient> m_client;
    std::unique_ptr<DeviceKitOutput> m_output;
    bool m_outputOpen = false;  // m_output opened without an error and not closed since
    // An output object replaced by a later activation while the keyboard
    // port stays connected to it: kept (closed) until the keyboard port is
    // replaced, so the kit never forwards to a destroyed object.
    std::unique_ptr<DeviceKitOutput> m_keyboardOutput;
    DeviceKitOutput* m_keyboardTarget = nullptr;
    std::unique_ptr<DeviceKitInput> m_input;
    std::unique_ptr<DeviceKitInput> m_keyboard;
    QTimer m_idleTimer;
    QTimer m_searchTimer;
};

} // namespace vx
