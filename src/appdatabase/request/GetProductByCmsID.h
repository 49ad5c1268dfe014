#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Placeholder of a lookup by id; products are looked up in the content cache.
class GetProductByCmsID : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT 1";

    explicit GetProductByCmsID(sqlite3* database);
};

}  // namespace appdatabase::request
