#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace device {

// Receives the messages of an open, started MIDI input, on the input's own
// thread.
class MidiInputReceiverIf {
public:
    virtual ~MidiInputReceiverIf() = default;

    virtual void handleIncomingMidiMessage(const juce::MidiMessage& message) = 0;
};

}  // namespace device
