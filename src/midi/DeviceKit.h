#pragma once
// A MIDI device kit shaped like the Windows MIDI services: numbered input and
// output devices with names, a client that counts and names them and has an
// idle pump, input devices that open, start, close, can be connected to an
// output device and report short messages (status and two data bytes) and long
// messages (a block of bytes), and output devices that open, close and send
// short and long messages. Every object keeps the error of its last operation
// (0 = none). MIDI_PC_Module works over it. The virtual kit, for the tests,
// is the only kit there is: none reaches the Windows MIDI services, and the
// program builds and runs on Linux only.
//
// Input events reach their handlers on the event loop, one at a time.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace vx {

class DeviceKitObject {
public:
    virtual ~DeviceKitObject() = default;
    int lastError() const { return m_lastError; }

protected:
    void setLastError(int error) { m_lastError = error; }

private:
    int m_lastError = 0;
};

class DeviceKitOutput : public DeviceKitObject {
public:
    virtual void open(int device) = 0;
    virtual void close() = 0;
    virtual void sendShort(int status, int data1, int data2) = 0;
    virtual void sendLong(std::span<const std::uint8_t> block) = 0;
};

class DeviceKitInput : public DeviceKitObject {
public:
    using ShortHandler = std::function<void(int status, int data1, int data2)>;
    using LongHandler = std::function<void(std::span<const std::uint8_t> block)>;

    virtual void open(int device, int bufferSize) = 0;
    virtual void start() = 0;
    virtual void close() = 0;
    // The device passes what it receives on to the output by itself.
    virtual void connect(DeviceKitOutput* output) = 0;

    void setShortHandler(ShortHandler handler) { m_short = std::move(handler); }
    void setLongHandler(LongHandler handler) { m_long = std::move(handler); }

protected:
    ShortHandler m_short;
    LongHandler m_long;
};

class DeviceKitClient : public DeviceKitObject {
public:
    virtual int inputCount() const = 0;
    virtual int outputCount() const = 0;
    // The device's name; nothing when the kit cannot give one.
    virtual std::optional<QString> inputName(int device) const = 0;
    virtual std::optional<QString> outputName(int device) const = 0;
    // Lets the kit do its periodic work (delivering input, among others).
    virtual void idle() = 0;
};

class DeviceKit {
public:
    virtual ~DeviceKit() = default;
    virtual std::unique_ptr<DeviceKitClient> newClient() = 0;
    virtual std::unique_ptr<DeviceKitInput> newInput() = 0;
    virtual std::unique_ptr<DeviceKitOutput> newOutput() = 0;
};

} // namespace vx
