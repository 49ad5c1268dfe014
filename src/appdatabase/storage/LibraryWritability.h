#pragma once

#include <juce_core/juce_core.h>

struct sqlite3;

namespace appdatabase {

// Whether the library can be written at all: its folder, where SQLite keeps
// its journal and copies are made, and the file as the connection opened it
// (null: the file is not open). A lock or a full disk passes; this does not.
bool libraryCanBeWritten(const juce::File& folder, sqlite3* connection);

}  // namespace appdatabase
