#pragma once

#include <juce_core/juce_core.h>

namespace framework::text {

// JSON from outside (a server's answer, a pedal's report) is read here rather
// than straight through juce::JSON, whose number reader has no bounds.
class JsonText {
public:
    // Arrays and objects nested deeper than this are refused before parsing:
    // the framework's reader and the values it builds recurse once per level,
    // and a few hundred thousand levels overflow a thread's stack.
    static constexpr int kMaxDepth = 256;

    // Parses the text into `result`; fails, leaving `result` void, on a syntax
    // error, on nesting deeper than kMaxDepth or on a number the framework's
    // reader cannot hold. A character beyond the 16-bit range written as two
    // escaped halves (an emoji) is read as the one character it is.
    static juce::Result parse(const juce::String& text, juce::var& result);
    // JSON text of a value that juce::JSON reads back as it was: juce::JSON
    // writes a character beyond the 16-bit range as two escaped halves, which
    // its own reader then takes for two broken characters; here it stays whole.
    static juce::String toString(const juce::var& value, bool allOnOneLine, int maximumDecimalPlaces);
    // The text with every escaped pair of halves (a high one, then a low one)
    // replaced by the character they make; everything else as it was.
    static juce::String joinEscapedSurrogatePairs(const juce::String& text);
    // True when a number outside the text's strings is too long to read, or a
    // minus sign is not followed by a digit.
    static bool hasUnreadableNumber(const juce::String& text);
    // True when brackets or braces outside the text's strings open more than
    // `maxDepth` levels at some point.
    static bool isNestedDeeperThan(const juce::String& text, int maxDepth);
    // A whole number from parsed outside JSON: an integer, or a number with a
    // fraction (dropped), that fits an int; anything else gives `fallback`.
    static int toInt(const juce::var& value, int fallback);
};

}  // namespace framework::text
