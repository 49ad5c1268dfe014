#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace device {

class RawMidiMessage : public DeviceLinkMessage {
public:
    static constexpr int kType = 23;

    explicit RawMidiMessage(juce::MidiMessage received = emptySysex())
        : DeviceLinkMessage(kType, "RawMidiMessage"), message(std::move(received)) {}

    // A copy of the received message; an empty one is the two bytes F0 F7.
    const juce::MidiMessage message;

private:
    static juce::MidiMessage emptySysex() {
        static const uint8_t none = 0;
        return juce::MidiMessage::createSysExMessage(&none, 0);
    }
};

}  // namespace device
