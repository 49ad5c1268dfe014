#pragma once

#include <juce_cryptography/juce_cryptography.h>

// Checks a file whose content is followed by "<!-- checksum_" + the MD5 of
// that content (lines ended CR LF, UTF-8) in lower-case hex + "_-->".
namespace developer {

class XmlChecksum {
public:
    static constexpr const char* kMarker = "<!-- checksum_";
    static constexpr const char* kEndMark = "_-->";

    // The MD5 of the text's UTF-8 bytes with every lone LF written as CR LF.
    static juce::String digestOf(const juce::String& content);

    // True when the text carries the marker, an end mark after it, and
    // between them exactly the digest of the text before the marker.
    static bool matches(const juce::String& text);

    // Reads the file (UTF-8 or UTF-16 with its byte-order mark); an
    // unreadable or missing file never matches.
    static bool fileMatches(const juce::File& file);
};

}  // namespace developer
