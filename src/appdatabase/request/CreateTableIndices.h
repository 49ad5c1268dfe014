#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Index maintenance: creates the current indices of the preset and join tables and drops those of
// earlier database versions. Its own statement is a placeholder that is never stepped.
class CreateTableIndices : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT 1";

    explicit CreateTableIndices(sqlite3* database);

    // Brings the indices up to the current set; every result is ignored. Always true.
    bool execute();
};

}  // namespace appdatabase::request
