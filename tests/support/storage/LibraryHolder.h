#pragma once

#include "appdatabase/DBalSqlite3.h"

#include <juce_core/juce_core.h>

namespace storage {

// Another program's hold on the library: a connection of its own that took
// the file with BEGIN EXCLUSIVE, until it is released or goes. Another
// process (the application under test) and other connections of this one
// meet the lock alike.
class LibraryHolder {
public:
    LibraryHolder(const juce::File& file, const juce::String& key);
    ~LibraryHolder();

    LibraryHolder(const LibraryHolder&) = delete;
    LibraryHolder& operator=(const LibraryHolder&) = delete;

    bool isHeld() const { return held; }
    void release();

private:
    appdatabase::DBalSqlite3 other;
    bool held = false;
};

}  // namespace storage
