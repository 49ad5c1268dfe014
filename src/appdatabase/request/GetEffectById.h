#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Placeholder of a lookup by id; effects are looked up in the content cache.
class GetEffectById : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT 1";

    explicit GetEffectById(sqlite3* database);
};

}  // namespace appdatabase::request
