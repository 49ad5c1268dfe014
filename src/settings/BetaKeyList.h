#pragma once

#include <juce_core/juce_core.h>

namespace settings {

// The stored form of the activated beta keys: every key followed by
// kSeparator. A text that ends with the separator gives no trailing empty
// entry; two adjacent separators give an empty one; a last entry without
// separator still counts.
class BetaKeyList {
public:
    static constexpr const char* kSeparator = "~|~";

    static juce::StringArray split(const juce::String& stored);
    static juce::String append(const juce::String& stored, const juce::String& key);
    // The first entry equal to the key (whole entries only) is taken out.
    static juce::String remove(const juce::String& stored, const juce::String& key);
};

}  // namespace settings
