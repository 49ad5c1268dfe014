#include "appdatabase/storage/LibraryWritability.h"

#include <sqlite3.h>
#include <unistd.h>

namespace appdatabase {

bool libraryCanBeWritten(const juce::File& folder, sqlite3* connection) {
    // access() asks the file system itself: a read-only mount refuses even
    // the superuser, whom the permission bits do not stop.
    const bool folderWritable = ::access(folder.getFullPathName().toRawUTF8(), W_OK) == 0;
    return folderWritable && (connection == nullptr || sqlite3_db_readonly(connection, "main") == 0);
}

}  // namespace appdatabase
