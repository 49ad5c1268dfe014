#pragma once

#include "device/midi/MidiPortsIf.h"

#include <functional>
#include <memory>

namespace device {

// The platform's MIDI ports through JUCE's MidiInput and MidiOutput. Where
// the platform has no MIDI system at all, that is said once in the log and
// every later look finds no ports quietly, until the system is there; while
// it is missing, its arrival is awaited and told, so nobody need look.
class JuceMidiPorts : public MidiPortsIf {
public:
    static constexpr const char* kMissingMidiSystemText =
        "No MIDI system found (the ALSA sequencer cannot be opened): pedals cannot connect until it is there. "
        "Looking again quietly.";
    static constexpr const char* kMidiSystemBackText = "The MIDI system is there again.";

    JuceMidiPorts();
    ~JuceMidiPorts() override;

    std::vector<MidiPortInfo> getInputs() override;
    std::vector<MidiPortInfo> getOutputs() override;
    std::unique_ptr<MidiInputPortIf> openInput(const juce::String& identifier, MidiInputReceiverIf& receiver) override;
    std::unique_ptr<MidiOutputPortIf> openOutput(const juce::String& identifier) override;
    // Only the arrival of a missing MIDI system is told, on the message thread.
    void setChangeListener(std::function<void()> changed) override;
    bool tellsEveryChange() const override;

    // Whether the platform's MIDI system can be opened now.
    static bool isMidiSystemAvailable();

private:
    // Tells the log when the system went missing or came back.
    void noteMidiSystemState(bool available);

    bool midiSystemMissing = false;
    std::function<void()> changeListener;
    // Waits for the missing MIDI system's device to appear; null otherwise.
    class ArrivalWatch;
    std::unique_ptr<ArrivalWatch> arrivalWatch;
};

}  // namespace device
