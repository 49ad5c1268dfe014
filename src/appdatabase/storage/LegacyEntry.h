#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace appdatabase {

// One key and value of the older application's preset file.
struct LegacyEntry {
    juce::String key;
    juce::String value;

    bool operator==(const LegacyEntry& other) const { return key == other.key && value == other.value; }
};

// In the file's order; keys are unique and compared with case.
using LegacyEntryList = std::vector<LegacyEntry>;

}  // namespace appdatabase
