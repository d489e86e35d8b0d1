#include "midi/MIDI_PC_Module.h"

#include "state/MidiSettings.h"
#include "state/PortLists.h"
#include "state/WindowFlags.h"
#include "midi/PortSearch.h"
#include "midi/SysexMessages.h"

#include <algorithm>

namespace vx {

namespace {

bool dataByte(int d) { return d >= 0 && d < 0x80; }

} // namespace

MIDI_PC_Module::MIDI_PC_Module(DeviceKit& kit, MidiSettings& ports, PortLists& lists, MidiBackendHost& host, QObject* parent)
    : QObject(parent)
    , m_kit(kit)
    , m_ports(ports)
    , m_lists(lists)
    , m_host(host)
{
    m_idleTimer.setInterval(kIdleIntervalMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &MIDI_PC_Module::WinMIDITimer_Action);
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(kSearchDelayMs);
    connect(&m_searchTimer, &QTimer::timeout, this, &MIDI_PC_Module::SearchForIF_Action);
}

MIDI_PC_Module::~MIDI_PC_Module() = default;

void MIDI_PC_Module::Initialize_MIDI_PC()
{
    m_host.ReadWrite_MIDI(false);
    m_idleTimer.start();
    GetDeviceNamesPC();
    findSavedPorts(m_ports, m_lists);

    // The output first: the keyboard input is connected to the output object
    // of the moment it opens.
    if (m_ports.MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_PC_ACTIVATE();
    MIDI_IN_PC_ACTIVATE();
    MIDI_KBD_PC_ACTIVATE();
    m_searchTimer.start();
}

void MIDI_PC_Module::KillMIDI_PC()
{
    m_searchTimer.stop();
    m_idleTimer.stop();
    m_host.ReadWrite_MIDI(true);
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();
}

void MIDI_PC_Module::WinMIDITimer_Action()
{
    if (m_client)
        m_client->idle();
}

bool MIDI_PC_Module::DeviceListChanged() const
{
    if (!m_client)
        return false;
    return std::clamp(m_client->inputCount(), 0, kMaxDevices) != m_lists.MIDIPORT_IN_COUNT
        || std::clamp(m_client->outputCount(), 0, kMaxDevices) != m_lists.MIDIPORT_OUT_COUNT;
}

// Names beyond the new counts keep what an earlier listing left; readers look
// only at elements 1 .. count. A device whose name the kit cannot give keeps
// its row with an empty name.
void MIDI_PC_Module::GetDeviceNamesPC()
{
    m_client = m_kit.newClient();
    const int inputs = std::clamp(m_client->inputCount(), 0, kMaxDevices);
    m_lists.MIDIPORT_IN_COUNT = inputs;
    for (int k = 0; k < inputs; ++k) {
        const auto name = m_client->inputName(k);
        m_lists.MIDIPORT_IN_NAME[static_cast<std::size_t>(k + 1)] = name ? name->toStdString() : std::string();
    }
    const int outputs = std::clamp(m_client->outputCount(), 0, kMaxDevices);
    m_lists.MIDIPORT_OUT_COUNT = outputs;
    for (int k = 0; k < outputs; ++k) {
        const auto name = m_client->outputName(k);
        m_lists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(k + 1)] = name ? name->toStdString() : std::string();
    }
}

// A device number the last listing does not hold is refused before anything
// is closed.
void MIDI_PC_Module::MIDI_IN_PC_ACTIVATE()
{
    const std::int64_t number = m_ports.MIDI_IN_NUMBER;
    if (number >= m_lists.MIDIPORT_IN_COUNT)
        return;
    MIDI_IN_PC_DEACTIVATE();
    if (number < 0)
        return;
    m_input = m_kit.newInput();
    m_input->setShortHandler([this](int s, int d1, int d2) { MyWindowsMIDIInput_ShortMessage(s, d1, d2); });
    m_input->setLongHandler([this](std::span<const std::uint8_t> b) { MyWindowsMIDIInput_LongMessage(b); });
    m_input->open(static_cast<int>(number), kInputBufferSize);
    startInput(*m_input, number, m_ports.MIDI_IN_STRING);
    m_host.synthInputConnected();
}

void MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE()
{
    const std::int64_t number = m_ports.MIDI_KBD_NUMBER;
    if (number < 0 || number == m_ports.MIDI_IN_NUMBER || number >= m_lists.MIDIPORT_IN_COUNT)
        return;
    MIDI_KBD_PC_DEACTIVATE();
    m_keyboard = m_kit.newInput();
    m_keyboard->setShortHandler([this](int s, int d1, int d2) { MyWindowsMIDIKeyboard_ShortMessage(s, d1, d2); });
    m_keyboard->open(static_cast<int>(number), kKeyboardBufferSize);
    m_keyboard->connect(m_output.get());
    m_keyboardTarget = m_output.get();
    m_keyboardOutput.reset();   // no keyboard port is connected to it any more
    startInput(*m_keyboard, number, m_ports.MIDI_KBD_STRING);
}

// An input opened at row number starts; the row's name becomes the port's
// saved name only when the open and the start both succeeded.
void MIDI_PC_Module::startInput(DeviceKitInput& input, std::int64_t number, std::string& savedName)
{
    if (input.lastError() != 0)
        return;
    input.start();
    if (input.lastError() == 0)
        savedName = m_lists.MIDIPORT_IN_NAME[static_cast<std::size_t>(number + 1)];
}

// After a failed open the new, unopened object stays: senders hand it their
// messages and the kit drops them.
void MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE()
{
    const std::int64_t number = m_ports.MIDI_OUT_NUMBER;
    if (number >= m_lists.MIDIPORT_OUT_COUNT)
        return;
    MIDI_OUT_PC_DEACTIVATE();
    if (number < 0)
        return;
    if (m_output && m_output.get() == m_keyboardTarget)
        m_keyboardOutput = std::move(m_output);
    m_output = m_kit.newOutput();
    m_output->open(static_cast<int>(number));
    m_outputOpen = m_output->lastError() == 0;
    if (m_outputOpen)
        m_ports.MIDI_OUT_STRING = m_lists.MIDIPORT_OUT_NAME[static_cast<std::size_t>(number + 1)];
}

// Closing keeps the object (and the saved name).
void MIDI_PC_Module::MIDI_IN_PC_DEACTIVATE()
{
    if (m_input)
        m_input->close();
}

void MIDI_PC_Module::MIDI_KBD_PC_DEACTIVATE()
{
    if (m_keyboard)
        m_keyboard->close();
}

void MIDI_PC_Module::MIDI_OUT_PC_DEACTIVATE()
{
    m_outputOpen = false;
    if (m_output)
        m_output->close();
}

void MIDI_PC_Module::SearchForIF_Action()
{
    if (openSynthPorts(m_ports, m_lists, QString::fromLatin1(kSynthInputName), QString::fromLatin1(kSynthOutputName),
                       [this] { MIDI_IN_PC_ACTIVATE(); }, [this] { MIDI_OUT_PC_ACTIVATE(); }))
        m_host.Poll();
}

bool MIDI_PC_Module::sendSysex(std::span<const std::uint8_t> message)
{
    if (!m_output || message.empty())
        return false;
    const std::size_t block = message.size() <= kSysexWholeSize ? message.size() : kSysexBlockSize;
    for (const auto piece : sysex::pieces(message, block))
        m_output->sendLong(piece);
    m_host.Trigger_OUT();
    return true;
}

bool MIDI_PC_Module::sendCC(int status, int data1, int data2)
{
    if (!m_output || status < 0x80 || status > 0xEF || !dataByte(data1) || !dataByte(data2))
        return false;
    m_output->sendShort(status, data1, data2);
    m_host.Trigger_OUT();
    return true;
}

bool MIDI_PC_Module::sendPR(int status, int data1)
{
    if (!m_output || status < 0x80 || status > 0xEF || !dataByte(data1))
        return false;
    const std::uint8_t block[2] = {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1)};
    m_output->sendLong(block);
    m_host.Trigger_OUT();
    return true;
}

// A short message reaches the receive filter as exactly three bytes,
// whatever its own length.
void MIDI_PC_Module::MyWindowsMIDIInput_ShortMessage(int status, int data1, int data2)
{
    const std::uint8_t block[3] = {static_cast<std::uint8_t>(status & 0xFF), static_cast<std::uint8_t>(data1 & 0xFF),
                                   static_cast<std::uint8_t>(data2 & 0xFF)};
    m_host.SysexFilter(block);
}

void MIDI_PC_Module::MyWindowsMIDIInput_LongMessage(std::span<const std::uint8_t> block)
{
    m_host.SysexFilter(block);
}

// Channel messages pass on to the output (notes on the program channel light
// the on-screen keys, velocity not looked at); system messages other than
// F0 and F7 pass only with clock thru on. Nothing with a data byte of 0x80 or
// above is passed.
void MIDI_PC_Module::MyWindowsMIDIKeyboard_ShortMessage(int status, int data1, int data2)
{
    if (status < 0x80 || status > 0xFF || !dataByte(data1) || !dataByte(data2))
        return;
    if (status < 0xF0) {
        if (m_output) {
            m_output->sendShort(status, data1, data2);
            m_host.Trigger_OUT();
        }
        if (m_host.VPiano_Win() && (status & 0x0F) == m_host.programChannel()) {
            if (status <= 0x8F)
                m_host.NoteOFF_R(data1);
            else if (status <= 0x9F)
                m_host.NoteON_R(data1);
        }
        m_host.Trigger_KBD();
        return;
    }
    if (status != 0xF0 && status != 0xF7 && m_ports.ClockOn && m_output)
        m_output->sendShort(status, data1, data2);
}

} // namespace vx
