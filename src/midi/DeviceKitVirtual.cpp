#include "midi/DeviceKitVirtual.h"

#include <algorithm>

namespace vx {

namespace {

// Why device number `device` of a list of `count` devices cannot be opened; 0 when it can.
int openError(int device, std::size_t count, const std::set<int>& openFails)
{
    if (device < 0 || device >= static_cast<int>(count))
        return VirtualDeviceKit::kErrorNoDevice;
    if (openFails.count(device))
        return VirtualDeviceKit::kErrorAllocated;
    return 0;
}

} // namespace

class VirtualDeviceKit::Client : public DeviceKitClient {
public:
    explicit Client(VirtualDeviceKit& kit) : m_kit(kit) {}
    int inputCount() const override { return static_cast<int>(m_kit.inputs.size()); }
    int outputCount() const override { return static_cast<int>(m_kit.outputs.size()); }
    std::optional<QString> inputName(int device) const override
    {
        if (device < 0 || device >= inputCount() || m_kit.unnamed.count(device))
            return std::nullopt;
        return m_kit.inputs[static_cast<std::size_t>(device)];
    }
    std::optional<QString> outputName(int device) const override
    {
        if (device < 0 || device >= outputCount())
            return std::nullopt;
        return m_kit.outputs[static_cast<std::size_t>(device)];
    }
    void idle() override
    {
        ++m_kit.m_idleCalls;
        m_kit.pump();
    }

private:
    VirtualDeviceKit& m_kit;
};

class VirtualDeviceKit::Output : public DeviceKitOutput {
public:
    explicit Output(VirtualDeviceKit& kit) : m_kit(kit) {}
    void open(int device) override
    {
        setLastError(openError(device, m_kit.outputs.size(), m_kit.openFails));
        if (lastError() == 0)
            m_device = device;
    }
    void close() override { m_device = -1; }
    void sendShort(int status, int data1, int data2) override
    {
        if (m_device < 0) {
            setLastError(kErrorNotOpen);
            return;
        }
        m_kit.m_sent.push_back(Sent{m_device, false,
                                    {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(data1),
                                     static_cast<std::uint8_t>(data2)}});
        setLastError(0);
    }
    void sendLong(std::span<const std::uint8_t> block) override
    {
        if (m_device < 0) {
            setLastError(kErrorNotOpen);
            return;
        }
        m_kit.m_sent.push_back(Sent{m_device, true, {block.begin(), block.end()}});
        setLastError(0);
    }

private:
    VirtualDeviceKit& m_kit;
    int m_device = -1;
};

class VirtualDeviceKit::Input : public DeviceKitInput {
public:
    explicit Input(VirtualDeviceKit& kit) : m_kit(kit) { m_kit.m_liveInputs.push_back(this); }
    ~Input() override
    {
        auto& live = m_kit.m_liveInputs;
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    void open(int device, int /*bufferSize*/) override
    {
        setLastError(openError(device, m_kit.inputs.size(), m_kit.openFails));
        if (lastError() == 0)
            m_device = device;
    }
    void start() override
    {
        if (m_device < 0) {
            setLastError(kErrorNotOpen);
            return;
        }
        if (m_kit.startFails.count(m_device)) {
            setLastError(kErrorStart);
            return;
        }
        m_started = true;
        setLastError(0);
    }
    void close() override
    {
        m_device = -1;
        m_started = false;
    }
    void connect(DeviceKitOutput* output) override
    {
        m_output = output;
        setLastError(0);
    }

    bool listensTo(int device) const { return m_started && m_device == device; }
    const DeviceKitOutput* output() const { return m_output; }
    void deliverShort(int s, int d1, int d2)
    {
        if (m_short)
            m_short(s, d1, d2);
    }
    void deliverLong(const std::vector<std::uint8_t>& block)
    {
        if (m_long)
            m_long(block);
    }

private:
    VirtualDeviceKit& m_kit;
    int m_device = -1;
    bool m_started = false;
    DeviceKitOutput* m_output = nullptr;
};

std::unique_ptr<DeviceKitClient> VirtualDeviceKit::newClient()
{
    ++m_clientsMade;
    return std::make_unique<Client>(*this);
}

std::unique_ptr<DeviceKitInput> VirtualDeviceKit::newInput()
{
    return std::make_unique<Input>(*this);
}

std::unique_ptr<DeviceKitOutput> VirtualDeviceKit::newOutput()
{
    return std::make_unique<Output>(*this);
}

void VirtualDeviceKit::injectShort(int device, int status, int data1, int data2)
{
    m_pending.push_back(Pending{device, false, status, data1, data2, {}});
}

void VirtualDeviceKit::injectLong(int device, std::vector<std::uint8_t> block)
{
    m_pending.push_back(Pending{device, true, 0, 0, 0, std::move(block)});
}

void VirtualDeviceKit::pump()
{
    // One event at a time; a handler may open or close inputs meanwhile, so
    // the listeners are looked up afresh for each event.
    while (!m_pending.empty()) {
        Pending p = std::move(m_pending.front());
        m_pending.pop_front();
        std::vector<Input*> listeners;
        for (Input* in : m_liveInputs) {
            if (in->listensTo(p.device))
                listeners.push_back(in);
        }
        for (Input* in : listeners) {
            if (std::find(m_liveInputs.begin(), m_liveInputs.end(), in) == m_liveInputs.end())
                continue;
            if (p.isLong)
                in->deliverLong(p.block);
            else
                in->deliverShort(p.status, p.data1, p.data2);
        }
    }
}

int VirtualDeviceKit::startedInputs(int device) const
{
    return static_cast<int>(std::count_if(m_liveInputs.begin(), m_liveInputs.end(),
                                          [device](const Input* in) { return in->listensTo(device); }));
}

const DeviceKitOutput* VirtualDeviceKit::connectedOutput(int device) const
{
    for (const Input* in : m_liveInputs) {
        if (in->listensTo(device))
            return in->output();
    }
    return nullptr;
}

} // namespace vx
