#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Loads every product by cms id, for the content cache.
class GetProductMap : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT cmsId, productTypeId, selectTypeId, name, description, "
        "locationImageProductListUpdate, locationImageProductPancakeListUpdate, canBeEdited, "
        "isMultiEffectVersionProduct FROM product ";

    explicit GetProductMap(sqlite3* database);

    // URL fields empty, locations filled, links null.
    bool execute(ProductMap& result);
};

}  // namespace appdatabase::request
