#include "storage/LibraryHolder.h"

#include <sqlite3.h>

namespace storage {

LibraryHolder::LibraryHolder(const juce::File& file, const juce::String& key) : other(file.getFullPathName(), key) {
    held = other.isOpened() &&
           sqlite3_exec(other.getDatabase(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

LibraryHolder::~LibraryHolder() {
    release();
}

void LibraryHolder::release() {
    if (held)
        sqlite3_exec(other.getDatabase(), "ROLLBACK", nullptr, nullptr, nullptr);
    held = false;
}

}  // namespace storage
