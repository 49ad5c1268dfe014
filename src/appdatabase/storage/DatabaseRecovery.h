#pragma once

#include "appdatabase/storage/ResourceProviderIf.h"

#include <juce_core/juce_core.h>

struct sqlite3;

namespace appdatabase {

// Finds a damaged database file and replaces it: the damaged file is kept
// aside for recovery, a fresh library is installed, and the user's own presets
// that can still be read are brought over.
class DatabaseRecovery {
public:
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr const char* kDamagedPages = "some of its pages are damaged";

    // Empty when the file opens as a content database (with the key, or
    // plain), holds all of its pages and, with everyPage, every page checks
    // out; otherwise what is wrong, in words. Without everyPage it reads a
    // few pages, whatever the file's size. A read that another connection's
    // lock held back finds nothing and sets *unread when given.
    static juce::String findDamage(const juce::File& file, const juce::String& key, bool everyPage = false,
                                   bool* unread = nullptr);

    // What reading every page of an open library found. The read ends early
    // (interrupted) when the connection's progress handler asks it to.
    enum class PageCheck { sound, damaged, interrupted };
    static PageCheck checkEveryPage(sqlite3* database);

    // What a recovery did: the report for the user, and whether a fresh
    // library now stands in the damaged one's place.
    struct Outcome {
        juce::String report;
        bool repaired = false;
    };

    // Renames the damaged file with kDamagedSuffix, installs the embedded
    // library in its place and copies the user presets it can still read;
    // where none can be installed, the damaged file goes back in its place.
    static Outcome recover(const juce::File& databaseFile, const juce::String& damage,
                           const ResourceProviderIf* resources, const juce::String& key);

    // User presets read from the damaged file into the target, as far as the
    // damage lets them be read from either end; the number copied.
    static int salvageUserPresets(const juce::File& damaged, const juce::File& target, const juce::String& key);
};

}  // namespace appdatabase
