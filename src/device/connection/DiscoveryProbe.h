#pragma once

#include "device/sysex/ByteArray.h"

#include <juce_core/juce_core.h>

#include <cstdint>

namespace device {

// One registered product: the frame that asks it to answer, and how to find
// and speak to it.
struct DiscoveryProbe {
    uint16_t productId = 0;
    ByteArray frame;
    // The name of the pedal's MIDI ports.
    juce::String deviceName;
    bool speaksLegacy = false;
    bool speaksCommandProtocol = false;
};

}  // namespace device
