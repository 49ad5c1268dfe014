#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Counts products with a downloaded list picture. Prepared with the others; nothing runs it.
class AreImageLocationsInitialized : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT COUNT (1) FROM product WHERE locationImageProductListUpdate IS NOT NULL AND "
        "locationImageProductListUpdate != '' ";

    explicit AreImageLocationsInitialized(sqlite3* database);
};

}  // namespace appdatabase::request
