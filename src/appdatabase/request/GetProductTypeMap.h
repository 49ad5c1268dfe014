#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Loads every product type by cms id, for the content cache.
class GetProductTypeMap : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT cmsId, name, locationImageBeamButtonOverlay, locationImageSendButtonOverlay FROM "
        "productType";

    explicit GetProductTypeMap(sqlite3* database);

    // The overlay fields hold the downloaded locations.
    bool execute(ProductTypeMap& result);
};

}  // namespace appdatabase::request
