#pragma once

#include "framework/database/BusyRetryPolicy.h"
#include "framework/database/DatabaseIf.h"

#include <cstdint>
#include <functional>
#include <string>

struct sqlite3;

namespace framework::database {

// Holds the SQLite connection of a board-database access object and runs
// scripts and transactions on it. Foreign keys are switched on when it is built.
class Database : public DatabaseIf {
public:
    // Opens the database file (created when missing) and owns the connection.
    explicit Database(const std::string& path);
    // Works on a connection opened elsewhere; closes it at the end only when it owns it.
    Database(sqlite3* connection, bool ownsConnection);
    ~Database() override;

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isReady() const override;
    sqlite3* getConnection() const;

    // Rows changed by the most recent INSERT, UPDATE or DELETE.
    std::int32_t changeCount() const;

    // Runs the statements of a script in one call, all or nothing: a script that
    // fails part-way is rolled back, prints "SQL exec failed: %s\n" and reports
    // false. An empty script succeeds without touching the database.
    bool runScript(const std::string& script);
    // As runScript with foreign-key enforcement off; enforcement is switched on
    // again in every case. The script is not run when it cannot be switched off.
    bool runScriptWithoutForeignKeys(const std::string& script);

    // Opens a write transaction, retrying while another connection holds the
    // database (bounded by the busy-retry policy); returns the SQLite result.
    int beginTransaction();
    // Commits, retrying while busy in the same way; returns the SQLite result.
    int endTransaction();
    // Runs a script between beginTransaction and endTransaction; any failure
    // rolls the whole transaction back. The script is not run when the
    // transaction cannot be opened. Prints nothing.
    bool runScriptInTransaction(const std::string& script);
    // Runs work between beginTransaction and endTransaction: committed when
    // work reports success, rolled back when it reports failure or the commit
    // fails. work is not called when the transaction cannot be opened.
    bool runInTransaction(const std::function<bool()>& work);

    // Row id of the most recent successful INSERT on this connection.
    std::int64_t lastInsertRowId() const;

    // Flushes the connection and copies up to capacity bytes from the start of
    // the main database file; 0 when there is no file to read.
    std::int64_t readDatabaseBytes(std::uint8_t* buffer, std::uint64_t capacity);

    void setBusyRetryPolicy(BusyRetryPolicy policy);

    // Row callback for sqlite3_exec: copies a one-column row's value into the
    // std::string given as first argument, empties it for any other row.
    static int copySingleValueCallback(void* text, int columnCount, char** values, char** columnNames);

private:
    int exec(const char* sql);
    int execWhileBusy(const char* sql);
    void rollbackTransaction();
    void rollbackScript();
    void reportFailure() const;

    sqlite3* connection = nullptr;
    bool ownsConnection = false;
    bool ready = false;
    BusyRetryPolicy busyRetry = BusyRetryPolicy::standard();
};

}  // namespace framework::database
