#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Finds products whose pictures must be downloaded.
class ProductsNeedingGraphics : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT cmsId, urlImageProductListUpdate, urlImageProductPancakeListUpdate FROM product "
        "WHERE updated>graphicsUpdated ";

    explicit ProductsNeedingGraphics(sqlite3* database);

    // Products changed since their images were stored: cmsId and the two picture URLs only.
    bool execute(ProductList& result);
};

}  // namespace appdatabase::request
