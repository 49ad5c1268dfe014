#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace model {

// A firmware version as major, minor and patch numbers.
struct FirmwareVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    // The dot-separated parts in order; a missing or unreadable part is 0
    // ("4.2" is 4.2.0, "7" is 7.0.0, "" is 0.0.0).
    static FirmwareVersion parse(const juce::String& text);
    // "major.minor.patch" of a packed word: major in bits 24-31, minor in 16-23, patch in 0-15.
    static juce::String formatPackedWord(uint32_t word);

    // True when this version is below the first three numbers of minimum,
    // compared position by position; false when minimum has fewer than three.
    bool isOlderThan(const std::vector<int>& minimum) const;
};

}  // namespace model
