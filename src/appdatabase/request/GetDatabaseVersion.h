#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The version row of databaseInfo. Prepared with the others; the open sequence probes the same text
// itself.
class GetDatabaseVersion : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT version FROM databaseInfo";

    explicit GetDatabaseVersion(sqlite3* database);
};

}  // namespace appdatabase::request
