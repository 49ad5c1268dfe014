#pragma once

#include "appdatabase/storage/ResourceProviderIf.h"

#include <juce_core/juce_core.h>

namespace appdatabase {

// Finds a damaged database file and replaces it: the damaged file is kept
// aside for recovery, a fresh library is installed, and the user's own presets
// that can still be read are brought over.
class DatabaseRecovery {
public:
    static constexpr const char* kDamagedSuffix = ".damaged";
    // Larger files are not read through page by page at every start; damage
    // there shows at the first request that meets it.
    static constexpr juce::int64 kMaxCheckedBytes = 256 * 1024 * 1024;

    // Empty when the file opens as a content database (with the key, or
    // plain), holds all of its pages and every page checks out (up to
    // kMaxCheckedBytes unless everyPage); otherwise what is wrong, in words.
    static juce::String findDamage(const juce::File& file, const juce::String& key, bool everyPage = false);

    // Renames the damaged file with kDamagedSuffix, installs the embedded
    // library in its place and copies the user presets it can still read.
    // Answers the report for the user.
    static juce::String recover(const juce::File& databaseFile, const juce::String& damage,
                                const ResourceProviderIf* resources, const juce::String& key);

    // User presets read from the damaged file into the target, as far as the
    // damage lets them be read from either end; the number copied.
    static int salvageUserPresets(const juce::File& damaged, const juce::File& target, const juce::String& key);
};

}  // namespace appdatabase
