#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace storage {

// The older application's file of user presets in the data folder, holding
// these entries (key: "user_" product in two hex digits "_" id; value: name
// "~|~" Base64 data) besides its version; false when it was not written.
bool writeOlderPresets(const juce::File& dataFolder, const std::map<juce::String, juce::String>& entries);

}  // namespace storage
