#pragma once

#include "device/midi/MidiPortsIf.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace simulation {

// MIDI ports inside the process: a simulated device is plugged in as an
// input (device to host) and an output (host to device), and can be
// unplugged at any time. What the host sends reaches the device's receiver
// on the sending thread; what the device sends reaches every started input
// of it on the device's calling thread.
class LoopbackMidiPorts : public device::MidiPortsIf {
public:
    using DeviceReceiver = std::function<void(const juce::MidiMessage&)>;

    LoopbackMidiPorts();
    ~LoopbackMidiPorts() override;

    // Returns the id of the plugged-in device.
    int plugIn(const juce::String& inputName, const juce::String& outputName, DeviceReceiver receiver);
    // Returns once the device's receiver has no frame in hand.
    void unplug(int deviceId);

    // False when the device is not plugged in.
    bool sendToHost(int deviceId, const juce::MidiMessage& message);

    std::vector<device::MidiPortInfo> getInputs() override;
    std::vector<device::MidiPortInfo> getOutputs() override;
    std::unique_ptr<device::MidiInputPortIf> openInput(const juce::String& identifier,
                                                       device::MidiInputReceiverIf& receiver) override;
    std::unique_ptr<device::MidiOutputPortIf> openOutput(const juce::String& identifier) override;
    // Each plug and unplug is told, on the thread that made it.
    void setChangeListener(std::function<void()> changed) override;
    bool tellsEveryChange() const override { return true; }

    struct Device;

private:
    std::shared_ptr<Device> findDevice(int deviceId) const;
    std::shared_ptr<Device> findDevice(const juce::String& identifier, bool asInput) const;
    void tellChange() const;

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Device>> devices;
    int nextDeviceId = 1;
    std::function<void()> changeListener;  // guarded by `mutex`
};

}  // namespace simulation
