#pragma once

#include "device/midi/MidiInputPortIf.h"
#include "device/midi/MidiInputReceiverIf.h"
#include "device/midi/MidiOutputPortIf.h"

#include <functional>
#include <memory>
#include <vector>

namespace device {

struct MidiPortInfo {
    juce::String name;
    juce::String identifier;
};

// The computer's MIDI ports: listed afresh on every call, opened by
// identifier. Opening a port that is gone gives null. Ports that can tell
// when they change spare their user reading the lists from time to time.
class MidiPortsIf {
public:
    virtual ~MidiPortsIf() = default;

    virtual std::vector<MidiPortInfo> getInputs() = 0;
    virtual std::vector<MidiPortInfo> getOutputs() = 0;

    // The input is opened stopped; `receiver` must outlive it.
    virtual std::unique_ptr<MidiInputPortIf> openInput(const juce::String& identifier,
                                                       MidiInputReceiverIf& receiver) = 0;
    virtual std::unique_ptr<MidiOutputPortIf> openOutput(const juce::String& identifier) = 0;

    // Told, on any thread, when ports may have come or gone; none by default.
    // Set before the lists are read, and cleared before the listener goes.
    virtual void setChangeListener(std::function<void()> changed) = 0;
    // Whether every change is told so now: nobody need read the lists from
    // time to time to notice one.
    virtual bool tellsEveryChange() const = 0;
};

}  // namespace device
