#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// Where a list read a page at a time stands: the sort key of the last row it
// gave (empty before the first page) and whether no row follows.
struct SonocraftPagePosition {
    juce::StringArray lastKey;
    bool complete = false;

    bool atStart() const { return lastKey.isEmpty(); }
};

}  // namespace appdatabase
