#pragma once

#include <juce_core/juce_core.h>

namespace device {

// What the command handler needs to know of a preset the content storage
// keeps: enough to decide whether the pedal may replace its data.
struct StoredSonocraft {
    juce::String id;
    juce::String name;
    juce::String description;
    juce::String creatorId;
    bool isUser = false;
    int modelId = 0;  // the pedal product id
    int effectId = 0;
    juce::String effectTypeName;  // empty when the storage did not keep it
};

}  // namespace device
