#pragma once

#include "appdatabase/DBalSqlite3.h"

namespace appdatabase {

// Operations on a content database as a whole. The file forms open their own
// connection and close it before they answer; they refuse a path that is not
// an existing database file rather than create one.
class DatabaseMaintenance {
public:
    // Adds the row of the local artist; false when it is there already.
    static bool insertLocalArtist(DBalSqlite3& database);
    static bool insertLocalArtist(const juce::File& databaseFile, const juce::String& key);

    // Readies a database file for shipping: every image counts as fetched, the
    // local artist shows 'local-user.png', no user preset is left, compacted.
    // It deletes user presets, so it is meant for an exported copy only.
    static bool prepareDatabaseForRelease(const juce::File& databaseFile, const juce::String& key);
};

}  // namespace appdatabase
