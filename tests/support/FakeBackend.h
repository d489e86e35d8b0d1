#pragma once
// A back end that records what the engine sends, and can be told to fail.

#include <cstdint>
#include <span>
#include <vector>

#include "midi/MidiBackend.h"

namespace vxtest {

using Bytes = std::vector<std::uint8_t>;

struct Sent {
    enum Kind { Sysex, CC, PR } kind;
    Bytes bytes;
};

class FakeBackend : public vx::MidiBackend {
public:
    std::vector<Sent> sent;
    bool failSends = false;

    std::vector<Bytes> sysex() const
    {
        std::vector<Bytes> out;
        for (const auto& s : sent)
            if (s.kind == Sent::Sysex)
                out.push_back(s.bytes);
        return out;
    }

    void Initialize() override {}
    void Kill() override {}
    void GetDeviceNames() override {}
    bool DeviceListChanged() const override { return false; }
    void MIDI_OUT_ACTIVATE() override {}
    void MIDI_IN_ACTIVATE() override {}
    void MIDI_KBD_ACTIVATE() override {}
    void MIDI_OUT_DEACTIVATE() override {}
    void MIDI_IN_DEACTIVATE() override {}
    void MIDI_KBD_DEACTIVATE() override {}
    void SearchForIF_Action() override {}
    bool sendSysex(std::span<const std::uint8_t> message) override
    {
        sent.push_back({Sent::Sysex, Bytes(message.begin(), message.end())});
        return !failSends;
    }
    bool sendCC(int status, int d1, int d2) override
    {
        sent.push_back({Sent::CC, Bytes{std::uint8_t(status), std::uint8_t(d1), std::uint8_t(d2)}});
        return !failSends;
    }
    bool sendPR(int status, int d1) override
    {
        sent.push_back({Sent::PR, Bytes{std::uint8_t(status), std::uint8_t(d1)}});
        return !failSends;
    }
    bool isOffline() const override { return false; }
};

} // namespace vxtest
