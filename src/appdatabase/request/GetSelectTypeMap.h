#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Loads every select type by cms id, for the content cache.
class GetSelectTypeMap : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT cmsId, description, locationImage FROM selectType";

    explicit GetSelectTypeMap(sqlite3* database);

    bool execute(SelectTypeMap& result);
};

}  // namespace appdatabase::request
