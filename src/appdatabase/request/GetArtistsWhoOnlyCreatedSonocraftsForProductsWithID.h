#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The artists all of whose presets belong to one product.
class GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID : public QueryBase {
public:
    // Each artist of the product is checked for a preset of another product
    // through its own presets, instead of listing the artists of every other
    // product (which reads the whole presets table).
    static constexpr const char* kSql =
        "SELECT DISTINCT a1.creatorId FROM artist AS a1 JOIN sonocraft AS t1 ON a1.creatorId=t1.creatorId "
        "JOIN product AS p1 ON t1.productId=p1.cmsId WHERE p1.cmsId = ?1 AND NOT EXISTS (SELECT 1 FROM "
        "sonocraft AS t2 JOIN product AS p2 ON t2.productId=p2.cmsId WHERE t2.creatorId=a1.creatorId AND "
        "p2.cmsId != ?1) ";

    explicit GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID(sqlite3* database);

    bool execute(juce::StringArray& result, int productId);
};

}  // namespace appdatabase::request
