#pragma once
// An in-process device kit for tests: devices are names in two lists, output
// devices record what they are sent, and input devices receive what a test
// injects, delivered at the client's idle pump (as the Windows kit delivers
// from its own queue). Faults: a device that cannot be opened or started.

#include "midi/DeviceKit.h"

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace vx {

class VirtualDeviceKit : public DeviceKit {
public:
    static constexpr int kErrorNoDevice = 2;    // no such device
    static constexpr int kErrorAllocated = 4;   // the device refuses to open
    static constexpr int kErrorNotOpen = 5;     // an operation on a closed object
    static constexpr int kErrorStart = 11;      // the device refuses to start

    struct Sent {
        int device = -1;
        bool isLong = false;
        std::vector<std::uint8_t> bytes; // a short message as its three bytes
    };

    std::vector<QString> inputs;   // device names by index
    std::vector<QString> outputs;
    std::set<int> openFails;       // input or output device numbers that refuse to open
    std::set<int> startFails;      // input device numbers that refuse to start
    std::set<int> unnamed;         // input device numbers whose name the kit cannot give

    std::unique_ptr<DeviceKitClient> newClient() override;
    std::unique_ptr<DeviceKitInput> newInput() override;
    std::unique_ptr<DeviceKitOutput> newOutput() override;

    // A short or long message arriving at input device n; delivered by the
    // next idle() to every started input object open on that device.
    void injectShort(int device, int status, int data1, int data2);
    void injectLong(int device, std::vector<std::uint8_t> block);
    // Delivers what was injected (the clients' idle() calls this).
    void pump();

    const std::vector<Sent>& sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }
    int clientsMade() const { return m_clientsMade; }
    int idleCalls() const { return m_idleCalls; }
    // Input objects open on the device and started, and which output they feed.
    int startedInputs(int device) const;
    const DeviceKitOutput* connectedOutput(int device) const;

private:
    class Client;
    class Input;
    class Output;
    friend class Client;
    friend class Input;
    friend class Output;

    struct Pending {
        int device;
        bool isLong;
        int status, data1, data2;
        std::vector<std::uint8_t> block;
    };

    std::vector<Input*> m_liveInputs;
    std::deque<Pending> m_pending;
    std::vector<Sent> m_sent;
    int m_clientsMade = 0;
    int m_idleCalls = 0;
};

} // namespace vx
