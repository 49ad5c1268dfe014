#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Finds select types whose picture must be downloaded.
class SelectTypesNeedingGraphics : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT cmsId, urlImage FROM selectType WHERE updated>graphicsUpdated ";

    explicit SelectTypesNeedingGraphics(sqlite3* database);

    // Select types changed since their picture was stored: cmsId and urlImage only.
    bool execute(SelectTypeList& result);
};

}  // namespace appdatabase::request
