#include "appdatabase/storage/DatabaseMigration.h"

#include "appdatabase/DBalSqlite3.h"

#include <sqlite3.h>

namespace appdatabase {

namespace {

// The older file's path is bound, never spliced into the text; the empty key
// attaches it as a plain file.
constexpr const char* kAttach = "ATTACH DATABASE ?1 AS dbV0 KEY ''";
constexpr const char* kDetach = "DETACH DATABASE dbV0";

constexpr const char* kCreateMapping =
    "CREATE TEMP TABLE model_to_cms(model INTEGER, product INTEGER, effect INTEGER) ";

// One content product and effect per pedal product id of the installed
// presets; 14 and 29 are pedal ids whose presets cannot be mapped this way.
constexpr const char* kFillMapping =
    "INSERT INTO temp.model_to_cms (model, product, effect) SELECT modelId, productId, effectId FROM "
    "main.sonocraft WHERE modelId NOT IN (14, 29) GROUP BY modelId ";

constexpr const char* kCopyPresets =
    "INSERT OR IGNORE INTO sonocraft (id, creatorId, effectId, productId, modelId, sonocraftEffectName, name, "
    "description, data, isUser, created, updated) SELECT id, userId, j.effect, j.product, modelId, e.name, "
    "dbV0.userSonocrafts.name, dbV0.userSonocrafts.description, data, 1, creationDate, updateDate FROM "
    "dbV0.userSonocrafts JOIN temp.model_to_cms AS j ON j.model=modelId JOIN effect AS e ON e.cmsId=j.effect";

// Older presets that are not in the current database as the same user preset.
constexpr const char* kCountMissing =
    "SELECT COUNT(*) FROM dbV0.userSonocrafts AS u WHERE NOT EXISTS (SELECT 1 FROM main.sonocraft AS s WHERE "
    "s.id=u.id AND s.isUser=1 AND s.creatorId IS u.userId AND s.data IS u.data)";

bool attach(sqlite3* db, const juce::File& olderFile) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, kAttach, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    const juce::String path = olderFile.getFullPathName();
    sqlite3_bind_text(statement, 1, path.toRawUTF8(), -1, SQLITE_TRANSIENT);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

// -1 when the count cannot be read.
int countMissing(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, kCountMissing, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

bool copyPresets(DBalSqlite3& database, const juce::File& olderFile) {
    if (!attach(database.getDatabase(), olderFile))
        return false;
    const bool copied = database.exec(kCreateMapping) && database.exec(kFillMapping) && database.exec(kCopyPresets) &&
                        countMissing(database.getDatabase()) == 0;
    database.exec(kDetach);
    return copied;
}

}  // namespace

bool DatabaseMigration::migrate(const juce::File& databaseFile, const juce::File& olderFile, const juce::String& key) {
    if (!databaseFile.existsAsFile() || !olderFile.existsAsFile())
        return false;

    bool complete = false;
    {
        DBalSqlite3 database(databaseFile.getFullPathName(), key);
        complete = database.isOpened() && copyPresets(database, olderFile);
    }
    if (!complete)
        return false;
    return olderFile.moveFileTo(juce::File(olderFile.getFullPathName() + kBackupSuffix));
}

}  // namespace appdatabase
