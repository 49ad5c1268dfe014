#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// Brings the user presets of a database of the first format ("database.sqlite3",
// plain) into the current database.
class DatabaseMigration {
public:
    static constexpr const char* kBackupSuffix = ".bak";

    // Copies every older preset whose pedal product maps to a content product
    // and effect of the installed presets; an id that is already stored is
    // passed over and does not stop the others. The older file gets its ".bak"
    // name only when every one of its presets is in the current database, so an
    // incomplete migration is tried again at the next start.
    static bool migrate(const juce::File& databaseFile, const juce::File& olderFile, const juce::String& key);
};

}  // namespace appdatabase
