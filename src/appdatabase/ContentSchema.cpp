/*
 * Creates the tables of the content database, marks its version and sets up the segment counts, as
 * one unit that either takes effect whole or is undone. createFile opens or creates the file,
 * applies the key and hands the connection to create, which can also be called on a connection
 * that is already open and keyed. Running it again on a finished database is harmless to its rows,
 * because the tables are made only when absent and the version is written only when none is
 * stored. For the same reason, a column added to the table text does not reach files that already
 * have that table.
 */
#include "appdatabase/ContentSchema.h"

#include "appdatabase/SegmentCounts.h"
#include "appdatabase/ContentDatabaseKey.h"

#include <sqlite3.h>

namespace appdatabase {

namespace {

// Keys carry the unique constraints the upserts name as conflict targets.
// Flags default so that a row the program inserts without them is an
// ordinary, listable content row. "segment" compares without regard to case,
// so the browse filter's "Guitar" and "Bass" match the service's spellings.
// Stamp columns default to the zero-time stamp ("never").
constexpr const char* kCreateTables = R"SQL(
CREATE TABLE IF NOT EXISTS databaseInfo (
    version INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS artist (
    creatorId         TEXT NOT NULL PRIMARY KEY,
    name              TEXT DEFAULT '',
    description       TEXT DEFAULT '',
    urlWebsite        TEXT DEFAULT '',
    urlImageMain      TEXT DEFAULT '',
    locationImageMain TEXT DEFAULT '',
    canBeEdited       INTEGER DEFAULT 0,
    created           TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    updated           TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    graphicsUpdated   TEXT DEFAULT '1970-01-01T00:00:00.000Z'
);

CREATE TABLE IF NOT EXISTS product (
    cmsId                                 INTEGER PRIMARY KEY,
    productTypeId                         INTEGER DEFAULT 0,
    selectTypeId                          INTEGER DEFAULT 0,
    name                                  TEXT DEFAULT '',
    description                           TEXT DEFAULT '',
    urlWebsite                            TEXT DEFAULT '',
    urlImageProductPancakeListUpdate      TEXT DEFAULT '',
    urlImageProductListUpdate             TEXT DEFAULT '',
    locationImageProductListUpdate        TEXT DEFAULT '',
    locationImageProductPancakeListUpdate TEXT DEFAULT '',
    canBeEdited                           INTEGER DEFAULT 0,
    isMultiEffectVersionProduct           INTEGER DEFAULT 0,
    created                               TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    updated                               TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    graphicsUpdated                       TEXT DEFAULT '1970-01-01T00:00:00.000Z'
);

CREATE TABLE IF NOT EXISTS productType (
    cmsId                          INTEGER PRIMARY KEY,
    name                           TEXT DEFAULT '',
    description                    TEXT DEFAULT '',
    urlImageBeamButtonOverlay      TEXT DEFAULT '',
    urlImageSendButtonOverlay      TEXT DEFAULT '',
    locationImageBeamButtonOverlay TEXT DEFAULT '',
    locationImageSendButtonOverlay TEXT DEFAULT '',
    created                        TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    updated                        TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    graphicsUpdated                TEXT DEFAULT '1970-01-01T00:00:00.000Z'
);

CREATE TABLE IF NOT EXISTS selectType (
    cmsId           INTEGER PRIMARY KEY,
    name            TEXT DEFAULT '',
    description     TEXT DEFAULT '',
    urlImage        TEXT DEFAULT '',
    locationImage   TEXT DEFAULT '',
    created         TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    updated         TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    graphicsUpdated TEXT DEFAULT '1970-01-01T00:00:00.000Z'
);

CREATE TABLE IF NOT EXISTS effect (
    cmsId                                INTEGER PRIMARY KEY,
    name                                 TEXT DEFAULT '',
    description                          TEXT DEFAULT '',
    urlImageCircle                       TEXT DEFAULT '',
    urlImageIcon                         TEXT DEFAULT '',
    urlImageBeamButton                   TEXT DEFAULT '',
    urlImageEffectIconUpdate             TEXT DEFAULT '',
    urlImagePancakeEffectIconUpdate      TEXT DEFAULT '',
    locationImageCircle                  TEXT DEFAULT '',
    locationImageIcon                    TEXT DEFAULT '',
    locationImageBeamButton              TEXT DEFAULT '',
    locationImageEffectIconUpdate        TEXT DEFAULT '',
    locationImagePancakeEffectIconUpdate TEXT DEFAULT '',
    canBeEdited                          INTEGER DEFAULT 0,
    created                              TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    updated                              TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    graphicsUpdated                      TEXT DEFAULT '1970-01-01T00:00:00.000Z'
);

CREATE TABLE IF NOT EXISTS joinProductEffect (
    effectId  INTEGER NOT NULL,
    productId INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS sonocraft (
    id                  TEXT NOT NULL PRIMARY KEY,
    creatorId           TEXT DEFAULT '',
    effectId            INTEGER DEFAULT 0,
    productId           INTEGER DEFAULT 0,
    modelId             INTEGER DEFAULT 0,
    sonocraftEffectName TEXT DEFAULT '',
    name                TEXT DEFAULT '',
    description         TEXT DEFAULT '',
    youtubeId           TEXT DEFAULT '',
    videoHeadline       TEXT DEFAULT '',
    videoDescription    TEXT DEFAULT '',
    soundcloudId        TEXT DEFAULT '',
    soundcloudType      TEXT DEFAULT '',
    segment             TEXT DEFAULT '' COLLATE NOCASE,
    data                BLOB DEFAULT x'',
    isFeatured          INTEGER DEFAULT 0,
    isFavorite          INTEGER DEFAULT 0,
    isUser              INTEGER DEFAULT 0,
    isSynced            INTEGER DEFAULT 0,
    version             INTEGER DEFAULT 1,
    cloudId             TEXT DEFAULT '',
    readPermission      INTEGER DEFAULT 1,
    created             TEXT DEFAULT '1970-01-01T00:00:00.000Z',
    updated             TEXT DEFAULT '1970-01-01T00:00:00.000Z'
);
)SQL";

}  // namespace

bool ContentSchema::create(sqlite3* database) {
    if (database == nullptr)
        return false;
    // A savepoint is used and not BEGIN, because it also works when the caller already has a
    // transaction open, where BEGIN would fail. Outside a transaction it starts one itself.
    if (sqlite3_exec(database, "SAVEPOINT contentSchema;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // A new file holds no user presets yet: it is of the current version.
    const juce::String mark = "INSERT INTO databaseInfo (version) SELECT " + juce::String(kVersion) +
                              " WHERE NOT EXISTS (SELECT 1 FROM databaseInfo);";
    // The order matters: the version insert needs the databaseInfo table, and the segment counts
    // are set up once the content tables exist. The || chain stops at the first failure, so no
    // later step runs on a half-made schema. The insert's SELECT yields one row when databaseInfo
    // is empty and none otherwise, so an older file keeps its own version number.
    if (sqlite3_exec(database, kCreateTables, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(database, mark.toRawUTF8(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        !SegmentCounts::ensure(database)) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it
        // closes it, so that the connection is not left inside a transaction. The results are
        // ignored since the call fails either way.
        sqlite3_exec(database, "ROLLBACK TO contentSchema; RELEASE contentSchema;", nullptr, nullptr, nullptr);
        return false;
    }
    // When this savepoint is the outermost one, its release is the commit and can itself fail, so
    // its result decides the answer. Inside a caller's transaction nothing is final until that
    // transaction commits.
    return sqlite3_exec(database, "RELEASE contentSchema;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// An existing file is opened and completed, not overwritten. On failure the file is not deleted
// here, so one made by this call may remain.
bool ContentSchema::createFile(const juce::File& file, const juce::String& key) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(file.getFullPathName().toRawUTF8(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK;
    // The key has to be set before any statement touches the file, hence its place between opening
    // and create. With an empty key text no key is set at all.
    if (done && key.isNotEmpty()) {
        const juce::MemoryBlock cipherKey = ContentDatabaseKey::cipherKey(key);
        // Success here does not prove that the key fits an existing file. A wrong key shows only
        // when a statement first reads the file, which happens inside create and turns into a
        // false result there.
        done = sqlite3_key_v2(db, nullptr, cipherKey.getData(), static_cast<int>(cipherKey.getSize())) == SQLITE_OK;
    }
    done = done && create(db);
    // SQLite can hand back a connection even when opening failed, so the close runs on every path;
    // on a null pointer it does nothing.
    sqlite3_close(db);
    return done;
}

}  // namespace appdatabase
