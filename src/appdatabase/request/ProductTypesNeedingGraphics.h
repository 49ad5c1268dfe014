#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Finds product types whose overlay pictures must be downloaded.
class ProductTypesNeedingGraphics : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT cmsId, urlImageBeamButtonOverlay, urlImageSendButtonOverlay FROM productType "
        "WHERE updated>graphicsUpdated ";

    explicit ProductTypesNeedingGraphics(sqlite3* database);

    // Product types changed since their overlays were stored: cmsId and the two overlay URLs only.
    bool execute(ProductTypeList& result);
};

}  // namespace appdatabase::request
