/*
 * Carries a batch of MIDI messages as event type 24; the vector is taken by value and owned, so
 * readers need no sender.
 */
#pragma once

#include "device/events/DeviceLinkMessage.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace device {

class RawMidiMessages : public DeviceLinkMessage {
public:
    static constexpr int kType = 24;

    explicit RawMidiMessages(std::vector<juce::MidiMessage> received)
        : DeviceLinkMessage(kType, "RawMidiMessages"), messages(std::move(received)) {}

    const std::vector<juce::MidiMessage> messages;
};

}  // namespace device
