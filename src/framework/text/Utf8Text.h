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
};

}  // namespace framework::text
