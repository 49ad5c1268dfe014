// Feeds outside text to the preset-data Base64 decoder and checks what it
// accepts: encoding the bytes again gives a text as long as the input without
// its white space, and that text decodes to the same bytes.
#include "appdatabase/Base64Decode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16 ||
        !juce::CharPointer_UTF8::isValidString(reinterpret_cast<const char*>(data), static_cast<int>(size)))
        return 0;
    const juce::String text = juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const juce::MemoryBlock decoded = appdatabase::base64Decode(text);
    if (decoded.isEmpty())
        return 0;

    const juce::String compact = text.removeCharacters(" \t\r\n\v\f");
    const juce::String again = juce::Base64::toBase64(decoded.getData(), decoded.getSize());
    if (again.length() != compact.length() || appdatabase::base64Decode(again) != decoded)
        std::abort();
    return 0;
}
