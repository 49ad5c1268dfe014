#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Filters product ids down to those that have presets to show.
class GetInitializedProductCmsIDsForCmsIDs : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT p.cmsId FROM product AS p JOIN sonocraft AS t ON p.cmsId = t.productId JOIN "
        "artist AS a ON a.creatorId = t.creatorId JOIN effect AS e ON e.cmsId = t.effectId WHERE "
        "p.cmsId=?1GROUP BY p.name ORDER BY p.name ";

    explicit GetInitializedProductCmsIDsForCmsIDs(sqlite3* database);

    // The given ids, in the given order, that have a preset with a known artist and effect.
    // True for an empty input, else whether the last run completed.
    bool execute(const juce::Array<int>& productIds, juce::Array<int>& result);
};

}  // namespace appdatabase::request
