#include "device/midi/JuceMidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>

#if JUCE_LINUX
#include <alsa/asoundlib.h>
#endif

namespace device {

namespace {

#if JUCE_LINUX
// ALSA writes every failed open of its sequencer to stderr, and the ports are
// looked at twice a second: its own complaints are dropped, ours go to the log.
void dropAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}
#endif

void quietenPlatformComplaints() {
#if JUCE_LINUX
    static const bool quietened = [] {
        snd_lib_error_set_handler(&dropAlsaComplaint);
        return true;
    }();
    juce::ignoreUnused(quietened);
#endif
}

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

JuceMidiPorts::JuceMidiPorts() {
    quietenPlatformComplaints();
}

bool JuceMidiPorts::isMidiSystemAvailable() {
    quietenPlatformComplaints();
#if JUCE_LINUX
    snd_seq_t* sequencer = nullptr;
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0)
        return false;
    snd_seq_close(sequencer);
#endif
    return true;
}

void JuceMidiPorts::noteMidiSystemState(bool available) {
    const bool missing = !available;
    if (missing != midiSystemMissing)
        juce::Logger::writeToLog(missing ? kMissingMidiSystemText : kMidiSystemBackText);
    midiSystemMissing = missing;
}

std::vector<MidiPortInfo> JuceMidiPorts::getInputs() {
    auto ports = toPortInfos(juce::MidiInput::getAvailableDevices());
    // Only an empty list can mean a missing system: a found port says it is there.
    noteMidiSystemState(!ports.empty() || isMidiSystemAvailable());
    return ports;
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
