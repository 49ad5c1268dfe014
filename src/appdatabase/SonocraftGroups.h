#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "appdatabase/Utf8TextOrder.h"

#include <map>

namespace appdatabase {

using SonocraftList = juce::ReferenceCountedArray<BE_Sonocraft>;

// Presets grouped by a name (product, artist or effect), names in code-point order.
using SonocraftGroups = std::map<juce::String, SonocraftList, Utf8TextOrder>;

}  // namespace appdatabase
