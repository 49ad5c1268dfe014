/*
 * Converts firmware versions from dotted text to three numbers and from packed words to text, and
 * compares them with a minimum.
 */
#include "model/FirmwareVersion.h"

#include <tuple>

namespace model {

FirmwareVersion FirmwareVersion::parse(const juce::String& text) {
    const juce::StringArray parts = juce::StringArray::fromTokens(text, ".", "");
    const auto part = [&](int index) { return index < parts.size() ? parts[index].trimStart().getIntValue() : 0; };
    return {part(0), part(1), part(2)};
}

juce::String FirmwareVersion::formatPackedWord(uint32_t word) {
    // For example, 0x01020003 becomes "1.2.3".
    return juce::String(word >> 24) + "." + juce::String((word >> 16) & 0xFFu) + "." + juce::String(word & 0xFFFFu);
}

bool FirmwareVersion::isOlderThan(const std::vector<int>& minimum) const {
    if (minimum.size() < 3)
        return false;
    // The comparison is numeric from left to right, so 1.10.0 is not older than 1.9.5.
    return std::tie(major, minor, patch) < std::tie(minimum[0], minimum[1], minimum[2]);
}

}  // namespace model
