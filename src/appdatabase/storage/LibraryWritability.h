#pragma once

#include <juce_core/juce_core.h>

struct sqlite3;

namespace appdatabase {

// Whether the library can be written at all: its folder, where SQLite keeps
// its journal and copies are made, and the file as the connection opened it
// (null: the file is not open). A lock or a full disk passes; this does not.
bool libraryCanBeWritten(const juce::File& folder, sqlite3* connection);

// Why a write failed with SQLite's result, in the system's words where the
// system gave a reason by its error number ("No space left on device").
juce::String describeWriteFailure(int result, int systemError);

// A write the disk refused: full, no room for the journal, a failed write.
bool isDiskRefusal(int result);

// The disk that holds the folder counts its files and has no file entry
// (inode) left: it refuses a new file with bytes to spare.
bool hasNoFileEntryLeft(const juce::File& folder);

// The room left on the disk that holds the folder, in words ("572 KB free"),
// and that it takes no new file where it has no file entry (inode) left.
juce::String describeFreeRoom(const juce::File& folder);

}  // namespace appdatabase
