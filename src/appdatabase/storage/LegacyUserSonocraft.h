#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// One preset read from the older application's preset file.
struct LegacyUserSonocraft {
    juce::String id;
    juce::String name;
    juce::String effectIdText;  // always empty: such presets carry no effect id
    int productId = 0;          // pedal product id, 0 to 255
    juce::String description;
    juce::MemoryBlock data;  // decoded from dataText
    juce::String dataText;   // Base64
    juce::int64 created = 0;
};

}  // namespace appdatabase
