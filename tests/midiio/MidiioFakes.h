#pragma once
// Recording stand-ins for what the MIDI back ends call out to.

#include "midi/MidiBackend.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace vx::test {

class RecordingHost : public MidiBackendHost {
public:
    std::vector<bool> settingsCalls;            // false read, true write, in order
    QStringList messages;
    std::vector<std::vector<std::uint8_t>> filtered;
    int polls = 0;
    int outLamps = 0;
    int kbdLamps = 0;
    bool pianoOpen = false;
    int channel = 0;
    std::vector<int> notesOn;
    std::vector<int> notesOff;

    void ReadWrite_MIDI(bool write) override { settingsCalls.push_back(write); }
    void showMessage(const QString& text) override { messages << text; }
    void SysexFilter(std::span<const std::uint8_t> packet) override
    {
        filtered.emplace_back(packet.begin(), packet.end());
    }
    void Poll() override { ++polls; }
    void Trigger_OUT() override { ++outLamps; }
    void Trigger_KBD() override { ++kbdLamps; }
    bool VPiano_Win() const override { return pianoOpen; }
    void NoteON_R(int note) override { notesOn.push_back(note); }
    void NoteOFF_R(int note) override { notesOff.push_back(note); }
    int programChannel() const override { return channel; }
};

} // namespace vx::test
