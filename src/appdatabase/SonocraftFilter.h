#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The product or effect id that stands for "nothing selected".
constexpr int kNoSelection = 2147483647;

// The browse filter that the selection queries apply.
struct SonocraftFilter {
    juce::String segment;  // "Guitar", "Bass" or empty
    bool favoritesOnly = false;
    bool featuredOnly = false;
    bool templatesOnly = false;
    bool anySegment = false;  // turns the segment restriction off

    // The segment column is not consulted.
    bool ignoresSegment() const { return anySegment || segment.isEmpty(); }
};

}  // namespace appdatabase
