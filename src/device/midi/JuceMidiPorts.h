#pragma once

#include "device/midi/MidiPortsIf.h"

namespace device {

// The platform's MIDI ports through JUCE's MidiInput and MidiOutput. Where
// the platform has no MIDI system at all, that is said once in the log and
// every later look finds no ports quietly, until the system is there.
class JuceMidiPorts : public MidiPortsIf {
public:
    static constexpr const char* kMissingMidiSystemText =
        "No MIDI system found (the ALSA sequencer cannot be opened): pedals cannot connect until it is there. "
        "Looking again quietly.";
    static constexpr const char* kMidiSystemBackText = "The MIDI system is there again.";

    JuceMidiPorts();

    std::vector<MidiPortInfo> getInputs() override;
    std::vector<MidiPortInfo> getOutputs() override;
    std::unique_ptr<MidiInputPortIf> openInput(const juce::String& identifier, MidiInputReceiverIf& receiver) override;
    std::unique_ptr<MidiOutputPortIf> openOutput(const juce::String& identifier) override;

    // Whether the platform's MIDI system can be opened now.
    static bool isMidiSystemAvailable();

private:
    // Tells the log when the system went missing or came back.
    void noteMidiSystemState(bool available);

    bool midiSystemMissing = false;
};

}  // namespace device
