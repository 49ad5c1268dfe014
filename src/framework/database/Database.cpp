/*
 * Wraps one SQLite connection, opened here or handed in, and runs SQL scripts on it so that a
 * failed script is undone as a whole. Statements pass through exec, and those that may meet a lock
 * go through execWhileBusy, which repeats them under the stored retry policy. Scripts run either
 * inside a savepoint, which also nests in an open transaction, or inside an immediate transaction,
 * which does not nest. Without a connection, running SQL reports failure and the queries return
 * zero.
 */
#include "framework/database/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

namespace framework::database {

namespace {

constexpr const char* kScriptSavepoint = "SAVEPOINT sonocraft_script;";
constexpr const char* kReleaseScriptSavepoint = "RELEASE sonocraft_script;";
constexpr const char* kRollbackScriptSavepoint = "ROLLBACK TO sonocraft_script;";

sqlite3* openConnection(const std::string& path) {
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it must be closed here;
        // closing null does nothing.
        sqlite3_close(handle);
        return nullptr;
    }
    return handle;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Database::Database(const std::string& path) : Database(openConnection(path), true) {}

Database::Database(sqlite3* handle, bool owns) : connection(handle), ownsConnection(owns) {
    // SQLite keeps foreign key enforcement per connection, so it is switched on for borrowed
    // handles too.
    ready = connection != nullptr && exec("PRAGMA foreign_keys = ON;") == SQLITE_OK;
}

Database::~Database() {
    if (ownsConnection && connection != nullptr)
        sqlite3_close(connection);
}

bool Database::isReady() const {
    return ready;
}

sqlite3* Database::getConnection() const {
    return connection;
}

std::int32_t Database::changeCount() const {
    return connection != nullptr ? sqlite3_changes(connection) : 0;
}

int Database::exec(const char* sql) {
    if (connection == nullptr)
        return SQLITE_MISUSE;
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

// Only SQLITE_BUSY is retried. With maxAttempts 3 the statement runs at most three times with two
// pauses between; 0 or less still gives one run.
int Database::execWhileBusy(const char* sql) {
    const int attempts = std::max(1, busyRetry.maxAttempts);
    for (int attempt = 1;; ++attempt) {
        const int rc = exec(sql);
        if (rc != SQLITE_BUSY || attempt >= attempts)
            return rc;
        if (busyRetry.pause)
            busyRetry.pause();
    }
}

void Database::reportFailure() const {
    std::printf("SQL exec failed: %s\n", connection != nullptr ? sqlite3_errmsg(connection) : "no connection");
}

void Database::rollbackScript() {
    // The savepoint is gone when SQLite already rolled the transaction back
    // itself; both statements then fail harmlessly.
    exec(kRollbackScriptSavepoint);
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must also be released.
    exec(kReleaseScriptSavepoint);
}

void Database::rollbackTransaction() {
    // Autocommit is 0 only while a transaction is open; SQLite may already have ended it after
    // some errors.
    if (connection != nullptr && sqlite3_get_autocommit(connection) == 0)
        exec("ROLLBACK TRANSACTION;");
}

bool Database::runScript(const std::string& script) {
    if (script.empty())
        return true;

    if (exec(kScriptSavepoint) != SQLITE_OK) {
        reportFailure();
        return false;
    }
    if (exec(script.c_str()) != SQLITE_OK) {
        reportFailure();
        rollbackScript();
        return false;
    }
    // Releasing an outermost savepoint commits, so it can meet a lock; hence the retry.
    if (execWhileBusy(kReleaseScriptSavepoint) != SQLITE_OK) {
        reportFailure();
        rollbackScript();
        return false;
    }
    return true;
}

bool Database::runScriptWithoutForeignKeys(const std::string& script) {
    if (script.empty())
        return true;

    if (exec("PRAGMA foreign_keys = OFF;") != SQLITE_OK)
        return false;
    const bool scriptDone = runScript(script);
    const bool enforcementBack = exec("PRAGMA foreign_keys = ON;") == SQLITE_OK;
    return scriptDone && enforcementBack;
}

int Database::beginTransaction() {
    // IMMEDIATE takes the write lock now, so a busy database is met here and
    // retried, not half-way through the script.
    return execWhileBusy("BEGIN IMMEDIATE TRANSACTION;");
}

int Database::endTransaction() {
    return execWhileBusy("END TRANSACTION;");
}

bool Database::runScriptInTransaction(const std::string& script) {
    if (beginTransaction() != SQLITE_OK)
        return false;
    // A failed END can leave the transaction open, so it is rolled back just like a failed script.
    if (exec(script.c_str()) != SQLITE_OK || endTransaction() != SQLITE_OK) {
        rollbackTransaction();
        return false;
    }
    return true;
}

// The work runs inside the open transaction and returns false to have it undone. It may call
// runScript, but not a method that begins a transaction itself.
bool Database::runInTransaction(const std::function<bool()>& work) {
    if (beginTransaction() != SQLITE_OK)
        return false;
    if (!work() || endTransaction() != SQLITE_OK) {
        rollbackTransaction();
        return false;
    }
    return true;
}

std::int64_t Database::lastInsertRowId() const {
    return connection != nullptr ? sqlite3_last_insert_rowid(connection) : 0;
}

std::int64_t Database::readDatabaseBytes(std::uint8_t* buffer, std::uint64_t capacity) {
    if (connection == nullptr || buffer == nullptr)
        return 0;

    // The read below bypasses SQLite, so changed pages still in its cache are written out first.
    sqlite3_db_cacheflush(connection);
    const char* fileName = sqlite3_db_filename(connection, "main");
    // In-memory and temporary databases have no file name, so there is nothing to read.
    if (fileName == nullptr || fileName[0] == '\0')
        return 0;

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName, "rb"));
    if (!file)
        return 0;

    // Capped so that the total fits the signed return value.
    const std::uint64_t limit = std::min<std::uint64_t>(capacity, std::numeric_limits<std::int64_t>::max());
    std::uint64_t total = 0;
    while (total < limit) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(limit - total, 1u << 20));
        const std::size_t read = std::fread(buffer + total, 1, chunk, file.get());
        total += read;
        // A short read means end of file or an error. A 2.5 MiB file with ample capacity takes
        // reads of 1, 1 and 0.5 MiB.
        if (read < chunk)
            break;
    }
    return static_cast<std::int64_t>(total);
}

void Database::setBusyRetryPolicy(BusyRetryPolicy policy) {
    busyRetry = std::move(policy);
}

// Runs once per row, so the last row wins; with no rows the target keeps its old text. Returning 0
// lets sqlite3_exec go on.
int Database::copySingleValueCallback(void* text, int columnCount, char** values, char** /*columnNames*/) {
    auto* target = static_cast<std::string*>(text);
    if (columnCount == 1 && values != nullptr && values[0] != nullptr)
        *target = values[0];
    else
        target->clear();
    return 0;
}

}  // namespace framework::database
