#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Placeholder of a lookup by id; artists are looked up in the content cache.
class GetArtistById : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT 1";

    explicit GetArtistById(sqlite3* database);
};

}  // namespace appdatabase::request
