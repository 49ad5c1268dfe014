#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Records a product's downloaded pictures and that its images are current.
class ProductsGraphicsUpdated : public QueryBase {
public:
    static constexpr const char* kSql =
        "UPDATE product SET locationImageProductPancakeListUpdate=?1, "
        "locationImageProductListUpdate=?2, graphicsUpdated=?3 WHERE cmsId=?4 ";

    explicit ProductsGraphicsUpdated(sqlite3* database);

    bool execute(int cmsId, const juce::String& pancakeListLocation, const juce::String& listLocation);
};

}  // namespace appdatabase::request
