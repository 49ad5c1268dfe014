#include "developer/XmlChecksum.h"

#include <string>

namespace developer {

juce::String XmlChecksum::digestOf(const juce::String& content) {
    // In UTF-8 the bytes 0x0A and 0x0D only ever stand for LF and CR.
    const std::string utf8 = content.toStdString();
    std::string bytes;
    bytes.reserve(utf8.size() + utf8.size() / 16);
    char previous = 0;
    for (const char c : utf8) {
        if (c == '\n' && previous != '\r')
            bytes.push_back('\r');
        bytes.push_back(c);
        previous = c;
    }
    return juce::MD5(bytes.data(), bytes.size()).toHexString();
}

bool XmlChecksum::matches(const juce::String& text) {
    const int start = text.indexOf(kMarker);
    const int end = text.indexOf(kEndMark);
    // Without a marker, or with the first end mark before it, nothing states a digest.
    const int digestStart = start + juce::String(kMarker).length();
    if (start < 0 || end < digestStart)
        return false;
    return digestOf(text.substring(0, start)) == text.substring(digestStart, end);
}

bool XmlChecksum::fileMatches(const juce::File& file) {
    if (!file.existsAsFile())
        return false;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return false;
    return matches(stream.readEntireStreamAsString());
}

}  // namespace developer
