#pragma once

#include "appdatabase/ContentSchema.h"

#include <juce_core/juce_core.h>

#include <string>

namespace appdatabase {

// Brings the user presets of a library into the parameter order of this
// build, once. The library's version mark ("databaseInfo") says which order
// its user presets are stored in; a library of an older mark gets its presets
// moved in one transaction and the mark raised, after a copy of the library
// is kept beside it. The presets that came with the content are the
// content's own and are not touched.
class StoredPresetUpgrade {
public:
    static constexpr int kCurrentVersion = ContentSchema::kVersion;
    static_assert(kCurrentVersion == 2, "a new version brings its own moves");
    // The copy of the library kept before its presets are moved.
    static constexpr const char* kCopySuffix = ".before-version-2";

    // True when the library is (now) of the current version. A failure
    // changes nothing and is tried again at the next start.
    static bool upgrade(const juce::File& databaseFile, const juce::String& key);

    // Moves one preset's values and modifier slots to the current order;
    // false, leaving the data as it was, when the effect type kept its order
    // or the data does not fit the effect type on the product.
    static bool moveToCurrentOrder(juce::MemoryBlock& data, int productId, const std::string& effectTypeName);
};

}  // namespace appdatabase
