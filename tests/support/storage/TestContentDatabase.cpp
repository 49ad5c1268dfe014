/*
 * Creates, queries and damages small SQLite files for tests. Each operation that goes through SQL
 * opens its own connection with `openKeyed` and closes it before returning, so no handle or lock
 * outlives a call. A content file is built from the application's own schema plus fixed rows,
 * while the older format has its schema and insert statement spelled out here. Damage bypasses
 * SQLite: a query finds the table's root page, then raw bytes are written at that place in the
 * file.
 */
#include "storage/TestContentDatabase.h"

#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/ContentSchema.h"

#include <sqlite3.h>

namespace storage {

namespace {

// The ids repeat the constants in the class declaration, so both have to change together. Preset
// f1 joins product 3762 with effect 2447, and f2 joins 1098 with 2448, matching the rows of
// joinProductEffect.
constexpr const char* kRows = R"SQL(
INSERT INTO artist (creatorId, name, canBeEdited) VALUES ('a1', 'Artist One', 1);
INSERT INTO artist (creatorId, name, locationImageMain, canBeEdited) VALUES ('local', 'Local User', 'local-user.png', 1);
INSERT INTO product (cmsId, name, canBeEdited, updated) VALUES (3762, 'Marlin V4', 1, '2020-01-01T00:00:00.000Z');
INSERT INTO product (cmsId, name, canBeEdited) VALUES (1098, 'Halcyon Chorus', 1);
INSERT INTO effect (cmsId, name, canBeEdited, updated) VALUES (2447, 'Delay', 1, '2020-01-01T00:00:00.000Z');
INSERT INTO effect (cmsId, name, canBeEdited) VALUES (2448, 'Chorus', 1);
INSERT INTO productType (cmsId, name) VALUES (1, 'Pedal');
INSERT INTO selectType (cmsId, name) VALUES (1, 'Select');
INSERT INTO joinProductEffect (effectId, productId) VALUES (2447, 3762);
INSERT INTO joinProductEffect (effectId, productId) VALUES (2448, 1098);
INSERT INTO sonocraft (id, creatorId, effectId, productId, modelId, sonocraftEffectName, name, data)
    VALUES ('f1', 'a1', 2447, 3762, 115, 'Marlin V4 Delay', 'Factory One', x'00000001');
INSERT INTO sonocraft (id, creatorId, effectId, productId, modelId, sonocraftEffectName, name, data)
    VALUES ('f2', 'a1', 2448, 1098, 104, 'Halcyon Chorus', 'Factory Two', x'00000002');
)SQL";

constexpr const char* kOlderSchema =
    "CREATE TABLE userSonocrafts (id TEXT PRIMARY KEY, userId TEXT, modelId INTEGER, name TEXT, description TEXT, "
    "data BLOB, creationDate TEXT, updateDate TEXT);";

// Parameters 1 to 4 are bound by position in `writeOlder`, so their order here matters.
constexpr const char* kOlderInsert =
    "INSERT INTO userSonocrafts (id, userId, modelId, name, description, data, creationDate, updateDate) VALUES "
    "(?1, ?2, ?3, ?4, 'old description', x'0A0B0C0D', '2015-01-01T00:00:00.000Z', '2015-02-01T00:00:00.000Z');";

// How long a statement here waits for another connection's lock: the
// application under test locks the file while it commits a write of its own,
// for a moment even on a busy machine.
constexpr int kLockWaitMs = 5000;

// The caller owns the connection and must close it; null means the file could not be opened. A
// missing file is created, even for a caller that only wants to read.
sqlite3* openKeyed(const juce::File& file, const juce::String& key) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.getFullPathName().toRawUTF8(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(db);
        return nullptr;
    }
    // A read that met the running application's commit answered the empty
    // text; it waits for the commit to end, as another program's would.
    sqlite3_busy_timeout(db, kLockWaitMs);
    if (key.isNotEmpty()) {
        // The key must be set before the first statement touches the file. Setting it does not
        // prove it right: a wrong key shows only when a later statement reads the database.
        const juce::MemoryBlock cipherKey = appdatabase::ContentDatabaseKey::cipherKey(key);
        sqlite3_key_v2(db, nullptr, cipherKey.getData(), static_cast<int>(cipherKey.getSize()));
    }
    return db;
}

}  // namespace

bool TestContentDatabase::write(const juce::File& file, const juce::String& key) {
    // Removing the old file lets the schema be created in an empty database.
    file.deleteFile();
    sqlite3* db = openKeyed(file, key);
    const bool done = db != nullptr && appdatabase::ContentSchema::create(db) &&
                      sqlite3_exec(db, kRows, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing a null handle does nothing, so the failure path needs no branch of its own.
    sqlite3_close(db);
    return done;
}

juce::MemoryBlock TestContentDatabase::bytes(const juce::String& key) {
    // The temporary file is deleted when this object goes, after its bytes have been loaded. If
    // writing fails, the returned block is empty.
    const juce::TemporaryFile temp(".sqlite3");
    juce::MemoryBlock data;
    if (write(temp.getFile(), key))
        temp.getFile().loadFileAsData(data);
    return data;
}

bool TestContentDatabase::writeOlder(const juce::File& file, const std::vector<OlderPreset>& presets) {
    file.deleteFile();
    sqlite3* db = openKeyed(file, {});
    bool done = db != nullptr && sqlite3_exec(db, kOlderSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& preset : presets) {
        sqlite3_stmt* statement = nullptr;
        // After a failure the remaining rounds prepare nothing; `statement` stays null, which
        // `sqlite3_finalize` accepts.
        done = done && sqlite3_prepare_v2(db, kOlderInsert, -1, &statement, nullptr) == SQLITE_OK;
        if (done) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on the
            // string's memory.
            sqlite3_bind_text(statement, 1, preset.id.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, preset.userId.toRawUTF8(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(statement, 3, preset.modelId);
            sqlite3_bind_text(statement, 4, preset.name.toRawUTF8(), -1, SQLITE_TRANSIENT);
            done = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return done;
}

// Statements run in order and stop at the first failure. Those before it stay in effect unless
// `sql` opened a transaction of its own.
bool TestContentDatabase::exec(const juce::File& file, const juce::String& key, const char* sql) {
    sqlite3* db = openKeyed(file, key);
    const bool done = db != nullptr && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// The empty string stands for several outcomes: a failed open or statement, no row, a NULL value,
// or a text that is really empty.
juce::String TestContentDatabase::query(const juce::File& file, const juce::String& key, const char* sql) {
    juce::String value;
    sqlite3* db = openKeyed(file, key);
    sqlite3_stmt* statement = nullptr;
    if (db != nullptr && sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
        value = juce::String::fromUTF8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

bool TestContentDatabase::damageTable(const juce::File& file, const juce::String& key, const juce::String& table) {
    // An unknown table gives an empty text, which reads as page 0 and is refused below.
    const juce::int64 page =
        query(file, key, ("SELECT rootpage FROM sqlite_master WHERE name='" + table + "'").toRawUTF8())
            .getLargeIntValue();
    const juce::int64 pageSize = query(file, key, "PRAGMA page_size").getLargeIntValue();
    // Page 1 is refused because it holds the file header and the root of the schema table; damage
    // there would hit the whole database instead of one table.
    return page > 1 && pageSize > 0 && damagePage(file, page, pageSize);
}

bool TestContentDatabase::damagePage(const juce::File& file, juce::int64 page, juce::int64 pageSize) {
    juce::FileOutputStream out(file);
    // JUCE opens an existing file without truncating it and starts at its end, hence the explicit
    // position. With 4096-byte pages, page 3 gives 2 * 4096 + 100 = 8292, and the 1000 bytes end
    // at 9291, inside that page. The page must have at least 1100 bytes for the damage to stay
    // within it.
    if (!out.openedOk() || !out.setPosition((page - 1) * pageSize + 100))
        return false;
    // The fixed seed writes the same bytes on each run, so a failure can be repeated.
    juce::Random random(7);
    for (int i = 0; i < 1000; ++i)
        out.writeByte(static_cast<char>(random.nextInt(256)));
    // Buffered bytes may reach the disk only here, so the status is read after the flush.
    out.flush();
    return out.getStatus().wasOk();
}

}  // namespace storage
