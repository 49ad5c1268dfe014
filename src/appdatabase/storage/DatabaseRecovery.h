#pragma once

#include "appdatabase/storage/ResourceProviderIf.h"

#include <juce_core/juce_core.h>

struct sqlite3;

namespace appdatabase {

class LibraryMarks;

// Finds a damaged database file and replaces it: a fresh library is
// installed, the user's own presets that can still be read are brought over,
// and the damaged file is kept aside.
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

    // What a recovery did: the report for the user, and whether the library
    // in use is now a fresh one with the user's own presets brought over.
    struct Outcome {
        juce::String report;
        bool repaired = false;
    };

    // Beside the library while a repaired one is made; never read as a library.
    static constexpr const char* kRepairSuffix = ".repair";

    // Installs the embedded library beside the damaged file and copies into
    // it the user presets that can still be read; only once that copy is
    // kept does the fresh library take the damaged one's place, the damaged
    // one kept as kDamagedSuffix and the report noted in marks to be told
    // until the user has closed it. Otherwise the damaged file stays in use
    // as it was and the report says what kept the repair from finishing.
    static Outcome recover(const juce::File& databaseFile, const juce::String& damage,
                           const ResourceProviderIf* resources, const juce::String& key, const LibraryMarks& marks);

    // What a repair a crash cut short left, wherever it was: the fresh
    // library's files, and a second name of the damaged library, which is
    // still in use, with the report the repair noted of it.
    static void removeWhatAnUnfinishedRepairLeft(const juce::File& databaseFile, const LibraryMarks& marks);

    // What a salvage of the user's presets did.
    struct Salvage {
        int copied = 0;
        // Every user preset of the damaged file was read: none was left behind.
        bool readThrough = false;
        // Why the target did not keep the copy, in words; empty once kept.
        juce::String failure;
    };

    // User presets read from the damaged file into the target, as far as the
    // damage lets them be read from either end, in one transaction: the
    // target keeps all of them or, when a write fails, none.
    static Salvage salvageUserPresets(const juce::File& damaged, const juce::File& target, const juce::String& key);
};

}  // namespace appdatabase
