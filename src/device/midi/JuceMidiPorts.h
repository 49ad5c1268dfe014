#pragma once

#include "device/midi/MidiPortsIf.h"

namespace device {

// The platform's MIDI ports through JUCE's MidiInput and MidiOutput.
class JuceMidiPorts : public MidiPortsIf {
public:
    std::vector<MidiPortInfo> getInputs() override;
    std::vector<MidiPortInfo> getOutputs() override;
    std::unique_ptr<MidiInputPortIf> openInput(const juce::String& identifier, MidiInputReceiverIf& receiver) override;
    std::unique_ptr<MidiOutputPortIf> openOutput(const juce::String& identifier) override;
};

}  // namespace device
