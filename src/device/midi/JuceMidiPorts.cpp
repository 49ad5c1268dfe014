#include "device/midi/JuceMidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace device {

namespace {
std::vector<MidiPortInfo> toPortInfos(const juce::Array<juce::MidiDeviceInfo>& devices) {
    std::vector<MidiPortInfo> ports;
    for (const auto& device : devices)
        ports.push_back({device.name, device.identifier});
    return ports;
}

class JuceMidiInputPort : public MidiInputPortIf, private juce::MidiInputCallback {
public:
    JuceMidiInputPort(const juce::String& identifier, MidiInputReceiverIf& receiverToUse)
        : receiver(receiverToUse), input(juce::MidiInput::openDevice(identifier, this)) {}

    ~JuceMidiInputPort() override {
        if (input != nullptr)
            input->stop();
    }

    bool isOpen() const { return input != nullptr; }

    void start() override { input->start(); }
    void stop() override { input->stop(); }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override {
        receiver.handleIncomingMidiMessage(message);
    }

    MidiInputReceiverIf& receiver;
    std::unique_ptr<juce::MidiInput> input;
};

class JuceMidiOutputPort : public MidiOutputPortIf {
public:
    explicit JuceMidiOutputPort(std::unique_ptr<juce::MidiOutput> openOutput) : output(std::move(openOutput)) {}

    void sendMessageNow(const juce::MidiMessage& message) override { output->sendMessageNow(message); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};
}  // namespace

std::vector<MidiPortInfo> JuceMidiPorts::getInputs() {
    return toPortInfos(juce::MidiInput::getAvailableDevices());
}

std::vector<MidiPortInfo> JuceMidiPorts::getOutputs() {
    return toPortInfos(juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiInputPortIf> JuceMidiPorts::openInput(const juce::String& identifier,
                                                          MidiInputReceiverIf& receiver) {
    auto port = std::make_unique<JuceMidiInputPort>(identifier, receiver);
    if (!port->isOpen())
        return nullptr;
    return port;
}

std::unique_ptr<MidiOutputPortIf> JuceMidiPorts::openOutput(const juce::String& identifier) {
    auto output = juce::MidiOutput::openDevice(identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<JuceMidiOutputPort>(std::move(output));
}

}  // namespace device
