/*
 * Prepares a SQLite file as a board database and offers helpers to query and arrange its rows. The
 * constructor settles the path, sees that a file is there, opens one long-lived handle and then
 * either accepts the contents it finds or creates and perhaps seeds them; the destructor closes
 * that handle and deletes a temporary file. The query and change helpers run on the same handle,
 * while openConnection gives out further handles set up alike.
 */
#include "simulation/BoardDatabaseFile.h"

#include "framework/database/BoardSchema.h"
#include "framework/database/Database.h"

#include <sqlite3.h>

#include "framework/uuid/RandomUuidGenerator.h"

#include <filesystem>
#include <fstream>

namespace simulation {

namespace {

// Creates the empty file at once, because openConnection opens without SQLITE_OPEN_CREATE and
// would fail on a missing one; SQLite takes a file of zero bytes as an empty database. An empty
// string tells the constructor that there is no temporary folder or that the file could not be
// made.
std::string makeTemporaryFile() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    const std::filesystem::path path =
        folder / ("boarddb-" + framework::uuid::RandomUuidGenerator().generate() + ".sqlite3");
    std::ofstream(path.string(), std::ios::binary);
    return std::filesystem::exists(path) ? path.string() : std::string();
}

}  // namespace

// Each early return before the table lookup leaves ready false. The handle must be set before
// queryInt, which runs on it; the fallback of 0 makes a failed lookup count as a file without a
// board table.
BoardDatabaseFile::BoardDatabaseFile(Contents contents, const std::string& keptPath)
    : filePath(keptPath.empty() ? makeTemporaryFile() : keptPath), kept(!keptPath.empty()) {
    if (filePath.empty())
        return;
    if (kept && !std::filesystem::exists(filePath))
        std::ofstream(filePath, std::ios::binary);
    handle = openConnection();
    framework::database::Database database(handle, false);
    if (!database.isReady())
        return;
    // A kept file that already holds boards is taken as it is.
    if (kept && queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'board';", 0) > 0) {
        ready = true;
        return;
    }
    // Set before the creation is tried, so isNew() can be true while isReady() is false. Seeding
    // runs only after the schema was created.
    made = true;
    ready = framework::database::BoardSchema::create(database) &&
            (contents == Contents::kSchemaOnly || framework::database::BoardSchema::seed(database));
}

// The handle is closed before the removal, since some platforms refuse to delete an open file. The
// error_code overloads keep a failed removal, such as a journal that is not there, from throwing
// out of the destructor.
BoardDatabaseFile::~BoardDatabaseFile() {
    sqlite3_close(handle);
    if (!filePath.empty() && !kept) {
        std::error_code ignored;
        std::filesystem::remove(filePath, ignored);
        std::filesystem::remove(filePath + "-journal", ignored);
    }
}

bool BoardDatabaseFile::isReady() const {
    return ready;
}

const std::string& BoardDatabaseFile::path() const {
    return filePath;
}

sqlite3* BoardDatabaseFile::connection() const {
    return handle;
}

sqlite3* BoardDatabaseFile::openConnection() const {
    sqlite3* db = nullptr;
    // SQLite usually hands back a handle even when opening fails, so it is closed on that path
    // too; closing a null one does nothing.
    if (sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // SQLite keeps this setting per connection, not in the file, so each new handle has to turn it
    // on again.
    sqlite3_exec(db, "PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr);
    waitWhileBusy(db);
    return db;
}

void BoardDatabaseFile::waitWhileBusy(sqlite3* connection) {
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

// SQLite limits a database by pages, so the byte limit is divided by the file's page size: with
// pages of 4096 bytes, 4 MiB allows 1024. A page size that cannot be read stays 0 and leaves the
// connection unlimited, which also avoids dividing by zero.
void BoardDatabaseFile::limitToMemory(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t pageSize = 0;
    if (sqlite3_prepare_v2(connection, "PRAGMA page_size;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    if (pageSize > 0)
        sqlite3_exec(connection, ("PRAGMA max_page_count = " + std::to_string(kMemoryBytes / pageSize) + ";").c_str(),
                     nullptr, nullptr, nullptr);
}

bool BoardDatabaseFile::exec(const std::string& sql) const {
    return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::int64_t BoardDatabaseFile::queryInt(const std::string& sql, std::int64_t fallback) const {
    sqlite3_stmt* statement = nullptr;
    std::int64_t result = fallback;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

std::string BoardDatabaseFile::queryText(const std::string& sql, const std::string& fallback) const {
    sqlite3_stmt* statement = nullptr;
    std::string result = fallback;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text is fetched before its byte count, the order SQLite asks for, and the count
        // keeps embedded zero characters. A NULL column gives an empty string, not the fallback.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        result = text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)))
                                 : std::string();
    }
    sqlite3_finalize(statement);
    return result;
}

// Runs as one transaction whose && chain stops at the first failing step and then rolls back. The
// recursive query starts one past the highest board id: with 3 boards and a count of 5 it adds 4
// and 5; with 10 boards it still yields 11, which the outer WHERE drops. The slot steps cover the
// boards that were there as well as the new ones, and NOT EXISTS leaves filled slots alone.
bool BoardDatabaseFile::shapeBoards(int boardCount, int slotsPerBoard) const {
    if (boardCount < 1 || slotsPerBoard < 1)
        return false;
    const std::string count = std::to_string(boardCount);
    const std::string slots = std::to_string(slotsPerBoard);
    const bool shaped = exec("BEGIN;") && exec("DELETE FROM scFxState WHERE slot >= " + slots + ";") &&
                        exec(
                            "WITH RECURSIVE n(b) AS (SELECT COALESCE(MAX(pk_boardId), 0) + 1 FROM board"
                            " UNION ALL SELECT b + 1 FROM n WHERE b < " +
                            count +
                            ")"
                            " INSERT INTO board (pk_boardId, boardName, boardNumber)"
                            " SELECT b, 'Board ' || b, b FROM n WHERE b <= " +
                            count + ";") &&
                        exec(
                            "INSERT INTO scFxState (fk_boardId, fk_scId, slot, chainPosition, squeezeDisabled,"
                            " fk_switchBehaviour, tapTempo, tempo, tempoSync)"
                            " SELECT b.pk_boardId, '2', s.slot, s.slot, 0, 2, 0, 120, 0 FROM board AS b, slot AS s"
                            " WHERE s.slot < " +
                            slots +
                            " AND NOT EXISTS (SELECT 1 FROM scFxState AS x"
                            " WHERE x.fk_boardId = b.pk_boardId AND x.slot = s.slot);") &&
                        exec("COMMIT;");
    if (!shaped)
        exec("ROLLBACK;");
    return shaped;
}

// A row that clashes with a stored key is skipped by OR IGNORE and the step still ends in
// SQLITE_DONE, so a known effect type keeps its stored name. The second parameter fills three name
// columns from one bind.
bool BoardDatabaseFile::addEffectType(std::int32_t effectTypeId, const std::string& name) const {
    static constexpr const char* kInsert =
        "INSERT OR IGNORE INTO scFx (pk_scFxId, scFxName, shortName, typeName, fk_defaultSc, singleton,"
        " fk_switchBehaviourId, showEditParameters, showScList, showInScFxList, hasTapTempo)"
        " VALUES (?1, ?2, ?2, ?2, '2', 'FALSE', 2, 1, 1, 1, 0);";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, kInsert, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int(statement, 1, effectTypeId);
    sqlite3_bind_text(statement, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const bool stored = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return stored;
}

}  // namespace simulation
