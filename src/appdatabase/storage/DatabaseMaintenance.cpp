/*
 * Runs fixed SQL statements that add the local artist to a content database or ready a database
 * file for shipping. The forms that take a file check that it exists before they open a
 * connection, and the artist insert then goes through the form for an open database. The release
 * changes succeed or fail together, with the compaction as a separate last step.
 */
#include "appdatabase/storage/DatabaseMaintenance.h"

#include <sqlite3.h>

namespace appdatabase {

namespace {

constexpr const char* kPrepareForRelease[] = {
    "UPDATE artist SET graphicsUpdated=updated;",
    "UPDATE artist SET locationImageMain='local-user.png' WHERE creatorId='local';",
    "UPDATE effect SET graphicsUpdated=updated;",
    "UPDATE product SET graphicsUpdated=updated;",
    "UPDATE productType SET graphicsUpdated=updated;",
    "UPDATE selectType SET graphicsUpdated=updated;",
    "DELETE FROM sonocraft WHERE isUser=1;",
};

// Added only when missing, so a database that already holds it passes too.
constexpr const char* kInsertLocalArtist =
    "INSERT INTO artist (creatorId, name, description, urlWebsite, urlImageMain, locationImageMain, canBeEdited, "
    "created, updated, graphicsUpdated) SELECT 'local', 'Local User', 'Description of the local user of this app', "
    "'', '', 'local-user.png', 1, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM artist WHERE creatorId = 'local');";

// SQLite refuses VACUUM inside a transaction, so it stays out of the list above and runs after the
// commit.
constexpr const char* kVacuum = "VACUUM;";

// Runs the statements as one transaction; rolled back when one fails.
template <size_t count>
bool runInTransaction(DBalSqlite3& database, const char* const (&statements)[count]) {
    if (database.beginTransaction() != SQLITE_OK)
        return false;
    // If the fifth statement fails, the four updates before it are undone as well.
    for (const char* sql : statements) {
        if (!database.exec(sql)) {
            database.rollbackTransaction();
            return false;
        }
    }
    return database.commitTransaction() == SQLITE_OK;
}

}  // namespace

bool DatabaseMaintenance::insertLocalArtist(DBalSqlite3& database) {
    return database.isOpened() && database.exec(kInsertLocalArtist);
}

bool DatabaseMaintenance::insertLocalArtist(const juce::File& databaseFile, const juce::String& key) {
    if (!databaseFile.existsAsFile())
        return false;
    DBalSqlite3 database(databaseFile.getFullPathName(), key);
    return insertLocalArtist(database);
}

bool DatabaseMaintenance::prepareDatabaseForRelease(const juce::File& databaseFile, const juce::String& key) {
    if (!databaseFile.existsAsFile())
        return false;
    DBalSqlite3 database(databaseFile.getFullPathName(), key);
    // The order matters: compacting last reclaims the pages the deleted presets freed. When only
    // VACUUM fails, the answer is false although the changes are already committed.
    return database.isOpened() && runInTransaction(database, kPrepareForRelease) && database.exec(kVacuum);
}

}  // namespace appdatabase
