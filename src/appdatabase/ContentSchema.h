#pragma once

#include <juce_core/juce_core.h>

struct sqlite3;

namespace appdatabase {

// The tables of the content database. Shipped files already hold them; this
// creates them in a new file (the build of a shipped database, tests).
class ContentSchema {
public:
    // The version mark of the databaseInfo row: the parameter order the
    // file's user presets are stored in (2: the pitch shifter's latency
    // switch at parameter 4, its first voice's fine tuning at 14).
    static constexpr int kVersion = 2;

    // Creates every table that is missing and the databaseInfo row; true when all succeeded.
    static bool create(sqlite3* database);
    // Opens (or makes) the file, keyed with key (plain for the empty key), and creates the tables in it.
    static bool createFile(const juce::File& file, const juce::String& key);
};

}  // namespace appdatabase
