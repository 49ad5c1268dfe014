#pragma once

#include "appdatabase/SonocraftGroups.h"

#include <juce_core/juce_core.h>

namespace contentdb {

// The ids of a list's presets, in the list's order.
inline juce::StringArray idsOf(const appdatabase::SonocraftList& list) {
    juce::StringArray ids;
    for (const auto* sonocraft : list)
        ids.add(sonocraft->id);
    return ids;
}

}  // namespace contentdb
