#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace device {

// An effect parameter block waiting to be handed to the application.
struct EffectRecord {
    juce::String sonocraftId;
    uint8_t groupID = 0;
    uint8_t algoID = 0;
    std::vector<int32_t> values;
};

}  // namespace device
