#pragma once

#include <juce_core/juce_core.h>

namespace framework::text {

// juce::String::fromUTF8 trusts its bytes: a cut or malformed sequence makes
// later string operations read past the end. Bytes from outside come in here.
class Utf8Text {
public:
    // True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
    // or code points past U+10FFFF) without a zero byte.
    static bool isValid(const char* bytes, size_t size);
    // The bytes as a string, each malformed sequence and zero byte replaced by U+FFFD.
    static juce::String repair(const char* bytes, size_t size);
    // The text's size in UTF-8 bytes, without a terminator, counted as the
    // bytes they are: juce::String::getNumBytesAsUTF8 decodes every character
    // on the way, which for a whole package costs as much as a second read.
    static size_t byteCount(const juce::String& text);
    // Writes the text as UTF-8 with a closing zero into a field of `size`
    // bytes, cut at a character boundary when it does not fit.
    static void copyIntoField(const juce::String& text, char* field, size_t size);
};

}  // namespace framework::text
