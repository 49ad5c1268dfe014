/*
 * Keeps the id the bus returned when the ports were plugged in, with 0 standing for unplugged;
 * plugging in, unplugging and the destructor all turn on that one value. Each host message is
 * copied into a byte array for the receiver, and outgoing frames go through sendBytes to the bus
 * under the same id.
 */
#include "simulation/SimulatedPedalPlug.h"

#include "device/sysex/SysexFrame.h"

namespace simulation {

SimulatedPedalPlug::SimulatedPedalPlug(LoopbackMidiPorts& busToUse, juce::String name, int id, Receiver receiverToUse)
    : bus(busToUse), portName(std::move(name)), productId(id), receiver(std::move(receiverToUse)) {}

SimulatedPedalPlug::~SimulatedPedalPlug() {
    unplug();
}

void SimulatedPedalPlug::plugIn() {
    if (deviceId == 0)
        deviceId = bus.plugIn(portName, portName, [this](const juce::MidiMessage& message) {
            const auto* data = message.getRawData();
            receiver(device::ByteArray(data, data + message.getRawDataSize()));
        });
}

void SimulatedPedalPlug::unplug() {
    if (deviceId != 0)
        bus.unplug(deviceId);
    deviceId = 0;
}

bool SimulatedPedalPlug::sendFrame(uint8_t command, const device::ByteArray& payload) {
    return sendBytes(device::makeSysexFrame(productId, command, payload));
}

bool SimulatedPedalPlug::sendBytes(const device::ByteArray& bytes) {
    return bus.sendToHost(deviceId, juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size())));
}

bool SimulatedPedalPlug::isAddressedHere(const device::ByteArray& frame, uint8_t command) const {
    // The frame check comes first, so the command byte is indexed only in a frame already known to
    // be well formed.
    return device::isOwnSysexFrame(frame.data(), frame.size()) && frame[device::kCommandOffset] == command &&
           device::getMidiId(frame) == productId;
}

}  // namespace simulation
