#pragma once

#include "device/sysex/ByteArray.h"
#include "simulation/LoopbackMidiPorts.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace simulation {

// How a simulated pedal sits on the loopback ports: both of its ports carry
// its port name, what it sends goes out framed under its product id, and what
// the host sends reaches its receiver, on the host's sending thread, while it
// is plugged in.
class SimulatedPedalPlug {
public:
    using Receiver = std::function<void(device::ByteArray frame)>;

    SimulatedPedalPlug(LoopbackMidiPorts& bus, juce::String portName, int productId, Receiver receiver);
    // Unplugs. A pedal declares its plug after everything its receiver
    // touches, so the ports go before that state does.
    ~SimulatedPedalPlug();

    SimulatedPedalPlug(const SimulatedPedalPlug&) = delete;
    SimulatedPedalPlug& operator=(const SimulatedPedalPlug&) = delete;

    // Plugging in again while plugged in keeps the one pair of ports.
    void plugIn();
    void unplug();

    int getProductId() const { return productId; }

    // Pedal to host; false while unplugged.
    bool sendFrame(uint8_t command, const device::ByteArray& payload);
    // Any bytes, framed or not.
    bool sendBytes(const device::ByteArray& bytes);

    // A well-formed frame of ours with `command`, addressed to this product.
    bool isAddressedHere(const device::ByteArray& frame, uint8_t command) const;

private:
    LoopbackMidiPorts& bus;
    const juce::String portName;
    const int productId;
    const Receiver receiver;
    std::atomic<int> deviceId{0};
};

}  // namespace simulation
