#include "appdatabase/storage/LibraryWritability.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace appdatabase {

bool libraryCanBeWritten(const juce::File& folder, sqlite3* connection) {
    // access() asks the file system itself: a read-only mount refuses even
    // the superuser, whom the permission bits do not stop.
    const bool folderWritable = ::access(folder.getFullPathName().toRawUTF8(), W_OK) == 0;
    return folderWritable && (connection == nullptr || sqlite3_db_readonly(connection, "main") == 0);
}

juce::String describeWriteFailure(int result, int systemError) {
    // A journal the disk would not make answers "unable to open": the
    // system's own reason says why. A write the disk took only part of
    // leaves no error number, and SQLite calls it full.
    if (systemError == 0 && (result & 0xff) == SQLITE_FULL)
        systemError = ENOSPC;
    return systemError != 0 ? juce::String(std::strerror(systemError)) : juce::String(sqlite3_errstr(result));
}

bool isDiskRefusal(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
}

bool hasNoFileEntryLeft(const juce::File& folder) {
    struct statvfs disk {};
    return ::statvfs(folder.getFullPathName().toRawUTF8(), &disk) == 0 && disk.f_files > 0 && disk.f_favail == 0;
}

juce::String describeFreeRoom(const juce::File& folder) {
    const juce::String room = juce::File::descriptionOfSizeInBytes(folder.getBytesFreeOnVolume()) + " free";
    return hasNoFileEntryLeft(folder) ? room + " but no room for another file" : room;
}

}  // namespace appdatabase
