#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace device {

// An open MIDI output.
class MidiOutputPortIf {
public:
    virtual ~MidiOutputPortIf() = default;

    virtual void sendMessageNow(const juce::MidiMessage& message) = 0;
};

}  // namespace device
