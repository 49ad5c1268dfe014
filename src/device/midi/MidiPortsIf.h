#pragma once

#include "device/midi/MidiInputPortIf.h"
#include "device/midi/MidiInputReceiverIf.h"
#include "device/midi/MidiOutputPortIf.h"

#include <memory>
#include <vector>

namespace device {

struct MidiPortInfo {
    juce::String name;
    juce::String identifier;
};

// The computer's MIDI ports: listed afresh on every call, opened by
// identifier. Opening a port that is gone gives null.
class MidiPortsIf {
public:
    virtual ~MidiPortsIf() = default;

    virtual std::vector<MidiPortInfo> getInputs() = 0;
    virtual std::vector<MidiPortInfo> getOutputs() = 0;

    // The input is opened stopped; `receiver` must outlive it.
    virtual std::unique_ptr<MidiInputPortIf> openInput(const juce::String& identifier,
                                                       MidiInputReceiverIf& receiver) = 0;
    virtual std::unique_ptr<MidiOutputPortIf> openOutput(const juce::String& identifier) = 0;
};

}  // namespace device
