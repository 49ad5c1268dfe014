/*
 * Carries MIDI messages between a host and simulated devices by direct calls, without a queue or a
 * thread of its own. Each plugged-in device is a shared record; opened ports hold it too, so it
 * outlives its removal from the list for as long as a port needs it. Three locks divide the work:
 * the class mutex guards the device list and the listener, receiverLock the way from host to
 * device, and inputLock the way from device to host. The class mutex is released before a
 * receiver, an input or the listener is called.
 */
#include "simulation/LoopbackMidiPorts.h"

#include <algorithm>
#include <atomic>

namespace simulation {

// Declared ahead because Device stores pointers to inputs, while the input class needs Device
// complete.
class LoopbackInput;

struct LoopbackMidiPorts::Device {
    int id = 0;
    juce::String inputName;
    juce::String outputName;
    DeviceReceiver receiver;
    std::atomic<bool> pluggedIn{true};
    // Held while the receiver handles a frame, so an unplugged device has none
    // in hand and gets no further one.
    std::mutex receiverLock;

    // Guards `inputs` and their started flags; held while delivering, so a
    // stopped input gets no further callback.
    std::mutex inputLock;
    // Plain pointers, not owned: an input adds itself when constructed and takes itself out when
    // destroyed.
    std::vector<LoopbackInput*> inputs;

    // Built from the id alone, so two devices of the same name stay apart: id 3 gives
    // "loopback-in-3". Ids are not reused, so an identifier kept from before an unplug does not
    // match a device plugged in later.
    juce::String inputIdentifier() const { return "loopback-in-" + juce::String(id); }
    juce::String outputIdentifier() const { return "loopback-out-" + juce::String(id); }
};

// Begins stopped, and drops messages until start(). The lock is not recursive, so a receiver must
// not start, stop, open or destroy an input of the same device from within its callback.
class LoopbackInput : public device::MidiInputPortIf {
public:
    LoopbackInput(std::shared_ptr<LoopbackMidiPorts::Device> deviceToUse, device::MidiInputReceiverIf& receiverToUse)
        : device(std::move(deviceToUse)), receiver(receiverToUse) {
        const std::lock_guard<std::mutex> scope(device->inputLock);
        device->inputs.push_back(this);
    }

    // Taking the lock waits for a delivery under way, so the receiver may go once this returns.
    // The lock is released at the end of the body, before the member that keeps the device alive
    // is dropped.
    ~LoopbackInput() override {
        const std::lock_guard<std::mutex> scope(device->inputLock);
        auto& inputs = device->inputs;
        inputs.erase(std::remove(inputs.begin(), inputs.end(), this), inputs.end());
    }

    void start() override {
        const std::lock_guard<std::mutex> scope(device->inputLock);
        started = true;
    }

    void stop() override {
        const std::lock_guard<std::mutex> scope(device->inputLock);
        started = false;
    }

    // Called with the device's input lock held.
    void deliver(const juce::MidiMessage& message) {
        if (started)
            receiver.handleIncomingMidiMessage(message);
    }

private:
    std::shared_ptr<LoopbackMidiPorts::Device> device;
    device::MidiInputReceiverIf& receiver;
    bool started = false;
};

namespace {
class LoopbackOutput : public device::MidiOutputPortIf {
public:
    explicit LoopbackOutput(std::shared_ptr<LoopbackMidiPorts::Device> deviceToUse) : device(std::move(deviceToUse)) {}

    // Runs the device's receiver on the caller's thread. After an unplug the message is dropped
    // without a sign to the sender. The receiver may answer through sendToHost, which takes other
    // locks than the one held here.
    void sendMessageNow(const juce::MidiMessage& message) override {
        const std::lock_guard<std::mutex> scope(device->receiverLock);
        if (device->pluggedIn && device->receiver)
            device->receiver(message);
    }

private:
    std::shared_ptr<LoopbackMidiPorts::Device> device;
};
}  // namespace

LoopbackMidiPorts::LoopbackMidiPorts() = default;
LoopbackMidiPorts::~LoopbackMidiPorts() = default;

int LoopbackMidiPorts::plugIn(const juce::String& inputName, const juce::String& outputName, DeviceReceiver receiver) {
    auto plugged = std::make_shared<Device>();
    plugged->inputName = inputName;
    plugged->outputName = outputName;
    plugged->receiver = std::move(receiver);

    {
        // The id is set before the device enters the list, so a lookup does not see it without
        // one. The block ends before tellChange, which locks the same mutex.
        const std::lock_guard<std::mutex> scope(mutex);
        plugged->id = nextDeviceId++;
        devices.push_back(plugged);
    }
    tellChange();
    return plugged->id;
}

// Takes the device off the list first, so new lookups miss it, and then waits for its receiver.
// The class mutex must be free during that wait: a receiver answering through sendToHost needs it,
// and the two would block each other. For the same reason a receiver must not unplug its own
// device. An unknown id changes nothing and tells no one.
void LoopbackMidiPorts::unplug(int deviceId) {
    std::shared_ptr<Device> unplugged;
    {
        const std::lock_guard<std::mutex> scope(mutex);
        const auto found =
            std::find_if(devices.begin(), devices.end(), [deviceId](const auto& d) { return d->id == deviceId; });
        if (found == devices.end())
            return;
        unplugged = *found;
        devices.erase(found);
    }
    {
        // Waits for a frame in hand: its answer may still send to the host.
        const std::lock_guard<std::mutex> scope(unplugged->receiverLock);
        unplugged->pluggedIn = false;
    }
    tellChange();
}

void LoopbackMidiPorts::setChangeListener(std::function<void()> changed) {
    const std::lock_guard<std::mutex> scope(mutex);
    changeListener = std::move(changed);
}

// Calls a copy with the mutex released, so the listener can list the ports or set another listener
// without blocking itself.
void LoopbackMidiPorts::tellChange() const {
    std::function<void()> listener;
    {
        const std::lock_guard<std::mutex> scope(mutex);
        listener = changeListener;
    }
    if (listener)
        listener();
}

// True means that the device was found, even if no input is open or started. An unplug right after
// the lookup does not stop this delivery, as target keeps the device alive.
bool LoopbackMidiPorts::sendToHost(int deviceId, const juce::MidiMessage& message) {
    const auto target = findDevice(deviceId);
    if (target == nullptr)
        return false;

    const std::lock_guard<std::mutex> scope(target->inputLock);
    for (auto* input : target->inputs)
        input->deliver(message);
    return true;
}

std::vector<device::MidiPortInfo> LoopbackMidiPorts::getInputs() {
    const std::lock_guard<std::mutex> scope(mutex);
    std::vector<device::MidiPortInfo> ports;
    for (const auto& plugged : devices)
        ports.push_back({plugged->inputName, plugged->inputIdentifier()});
    return ports;
}

std::vector<device::MidiPortInfo> LoopbackMidiPorts::getOutputs() {
    const std::lock_guard<std::mutex> scope(mutex);
    std::vector<device::MidiPortInfo> ports;
    for (const auto& plugged : devices)
        ports.push_back({plugged->outputName, plugged->outputIdentifier()});
    return ports;
}

// The port keeps a reference to the receiver, which must outlive it. An identifier that matches no
// plugged-in device gives null.
std::unique_ptr<device::MidiInputPortIf> LoopbackMidiPorts::openInput(const juce::String& identifier,
                                                                      device::MidiInputReceiverIf& receiver) {
    auto target = findDevice(identifier, true);
    if (target == nullptr)
        return nullptr;
    return std::make_unique<LoopbackInput>(std::move(target), receiver);
}

std::unique_ptr<device::MidiOutputPortIf> LoopbackMidiPorts::openOutput(const juce::String& identifier) {
    auto target = findDevice(identifier, false);
    if (target == nullptr)
        return nullptr;
    return std::make_unique<LoopbackOutput>(std::move(target));
}

std::shared_ptr<LoopbackMidiPorts::Device> LoopbackMidiPorts::findDevice(int deviceId) const {
    const std::lock_guard<std::mutex> scope(mutex);
    for (const auto& plugged : devices)
        if (plugged->id == deviceId)
            return plugged;
    return nullptr;
}

// The shared pointer is copied under the lock, so the caller can go on using the device after
// another thread unplugs it.
std::shared_ptr<LoopbackMidiPorts::Device> LoopbackMidiPorts::findDevice(const juce::String& identifier,
                                                                         bool asInput) const {
    const std::lock_guard<std::mutex> scope(mutex);
    for (const auto& plugged : devices)
        if ((asInput ? plugged->inputIdentifier() : plugged->outputIdentifier()) == identifier)
            return plugged;
    return nullptr;
}

}  // namespace simulation
