#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// Identifiers and names the storage gives to presets made on this computer.
class PresetIds {
public:
    static constexpr int kIdLength = 32;
    static constexpr int kShortIdLength = 4;
    static constexpr int kMaxNameLength = 256;
    static constexpr const char* kShortIdAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr const char* kDefaultNamePrefix = "My SonoCraft";

    // A preset of the shipped content, not one made on this computer.
    static bool isContentId(const juce::String& id) { return id.isNotEmpty() && id.length() < kIdLength; }
    // A fresh version-4 UUID as 32 lowercase hex digits without separators.
    // Content presets have shorter ids, so the length tells them apart.
    static juce::String makeNewPresetId();
    // Four characters drawn uniformly from kShortIdAlphabet.
    static juce::String makeShortRandomId();
    // "My SonoCraft" + " " + a short random id.
    static juce::String makeDefaultPresetName();
    // The first 256 characters.
    static juce::String limitNameLength(const juce::String& name);
};

}  // namespace appdatabase
