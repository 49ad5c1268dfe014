#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The artists all of whose presets belong to one product.
class GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT * FROM (SELECT DISTINCT a1.creatorId FROM artist AS a1 JOIN sonocraft AS t1 ON "
        "a1.creatorId=t1.creatorId JOIN product AS p1 on t1.productId=p1.cmsId WHERE p1.cmsId = "
        "?1) AS usingProduct WHERE usingProduct.creatorId NOT IN (SELECT DISTINCT a2.creatorId "
        "FROM artist AS a2 JOIN sonocraft AS t2 ON a2.creatorId=t2.creatorId JOIN product AS p2 "
        "on t2.productId=p2.cmsId WHERE p2.cmsId != ?1) ";

    explicit GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID(sqlite3* database);

    bool execute(juce::StringArray& result, int productId);
};

}  // namespace appdatabase::request
