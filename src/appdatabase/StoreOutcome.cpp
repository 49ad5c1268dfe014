/*
 * Translates SQLite result codes into a few refusals, and those into sentences for the user.
 * fromResult never answers missing, so a writer that finds no such row has to say so through
 * refused.
 */
#include "appdatabase/StoreOutcome.h"

#include <sqlite3.h>

namespace appdatabase {

StoreOutcome StoreOutcome::fromResult(int sqliteResult) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY, and so inUse.
    switch (sqliteResult & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
            return stored();
        case SQLITE_FULL:
            return refused(Refusal::diskFull);
        // A journal that cannot be made beside the file answers "cannot open".
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return refused(Refusal::folderReadOnly);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return refused(Refusal::inUse);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return refused(Refusal::damaged);
        default:
            // SQLITE_ROW lands here too, so a statement stopped at a row does not count as stored.
            return refused(Refusal::failed);
    }
}

juce::String StoreOutcome::describe() const {
    switch (refusal) {
        case Refusal::none:
            return {};
        case Refusal::diskFull:
            return "The disk that holds the library is full. Make room on it and try again.";
        case Refusal::folderReadOnly:
            return "The library's folder cannot be written to, so SonoCraft cannot keep changes there.";
        case Refusal::inUse:
            return "Another program is using the library. Close it, or wait until it is done, and try again.";
        case Refusal::damaged:
            return "The library file is damaged. SonoCraft repairs it at the next start.";
        case Refusal::missing:
            return "The SonoCraft is no longer in the library.";
        case Refusal::failed:
            // Leaves the switch for the general sentence below; without a default label, compilers
            // can warn about a refusal that has no case.
            break;
    }
    return "The library could not store it.";
}

}  // namespace appdatabase
