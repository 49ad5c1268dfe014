/*
 * Runs a one-product query once per given id and keeps the ids that yield a row.
 */
#include "appdatabase/request/GetInitializedProductCmsIDsForCmsIDs.h"

namespace appdatabase::request {

GetInitializedProductCmsIDsForCmsIDs::GetInitializedProductCmsIDsForCmsIDs(sqlite3* database)
    : QueryBase(database, kSql) {}

bool GetInitializedProductCmsIDsForCmsIDs::execute(const juce::Array<int>& productIds, juce::Array<int>& result) {
    result.clear();
    bool completed = true;
    for (const int productId : productIds) {
        bindInt(productId, 1);
        bool found = false;
        completed = forEachRow([&] { found = true; });
        // The input id is added, not a column, so duplicates stay: 7, 3, 7 with rows for 7 gives
        // 7, 7.
        if (found)
            result.add(productId);
    }
    return completed;
}

}  // namespace appdatabase::request
