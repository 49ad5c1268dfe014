#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The artists all of whose presets belong to one product.
class GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID : public QueryBase {
public:
    // From the per-creator and product counts kept with the presets: each
    // artist with presets for the product is checked for presets of another
    // product among its own few rows there, so no preset is read.
    static constexpr const char* kSql =
        "SELECT DISTINCT c1.creatorId FROM creatorProductSegmentCounts AS c1 JOIN artist AS a1 ON "
        "a1.creatorId=c1.creatorId JOIN product AS p1 ON c1.productId=p1.cmsId WHERE c1.productId = ?1 AND NOT "
        "EXISTS (SELECT 1 FROM creatorProductSegmentCounts AS c2 JOIN product AS p2 ON c2.productId=p2.cmsId "
        "WHERE c2.creatorId=c1.creatorId AND c2.productId != ?1) ";

    explicit GetArtistsWhoOnlyCreatedSonocraftsForProductsWithID(sqlite3* database);

    bool execute(juce::StringArray& result, int productId);
};

}  // namespace appdatabase::request
