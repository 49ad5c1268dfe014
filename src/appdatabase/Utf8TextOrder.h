#pragma once

#include <juce_core/juce_core.h>

#include <cstring>

namespace appdatabase {

// The order of juce::String's operator< (by code point) taken on the UTF-8
// bytes without decoding them: the same order for well-formed text, for maps
// that every preset read looks up (artists by creator id, groups by name).
struct Utf8TextOrder {
    bool operator()(const juce::String& a, const juce::String& b) const noexcept {
        return std::strcmp(a.getCharPointer().getAddress(), b.getCharPointer().getAddress()) < 0;
    }
};

}  // namespace appdatabase
