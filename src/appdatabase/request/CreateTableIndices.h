#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Index maintenance: creates the current indices of the preset and join tables and drops those of
// earlier database versions. Its own statement is a placeholder that is never stepped.
class CreateTableIndices : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT 1";

    explicit CreateTableIndices(sqlite3* database);

    // Brings the indices up to the current set, each statement whatever the
    // one before answered. Always true: an index that could not be made
    // slows the lists down and nothing more.
    bool execute();

    // The first statement of the last execute that failed: SQLite's result
    // (SQLITE_OK when none failed) and the system's error number behind it (0: none).
    struct Failure {
        int result = SQLITE_OK;
        int systemError = 0;
    };
    Failure getFailure() const { return failure; }

private:
    Failure failure;
};

}  // namespace appdatabase::request
