#pragma once

#include <juce_core/juce_core.h>

namespace framework::text {

// JSON from outside (a server's answer, a pedal's report) is read here rather
// than straight through juce::JSON, whose number reader has no bounds.
class JsonText {
public:
    // Parses the text into `result`; fails, leaving `result` void, on a syntax
    // error or on a number the framework's reader cannot hold.
    static juce::Result parse(const juce::String& text, juce::var& result);
    // True when a number outside the text's strings is too long to read, or a
    // minus sign is not followed by a digit.
    static bool hasUnreadableNumber(const juce::String& text);
    // A whole number from parsed outside JSON: an integer, or a number with a
    // fraction (dropped), that fits an int; anything else gives `fallback`.
    static int toInt(const juce::var& value, int fallback);
};

}  // namespace framework::text
