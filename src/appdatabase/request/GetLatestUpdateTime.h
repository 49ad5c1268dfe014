#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The stamp of the newest content the database holds (user presets and the local artist left out).
class GetLatestUpdateTime : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT theMax FROM (SELECT MAX(updated) AS theMax FROM sonocraft WHERE isUser=0 UNION "
        "SELECT MAX(updated) AS theMax FROM artist WHERE canBeEdited=0 UNION SELECT MAX(updated) "
        "AS theMax FROM product UNION SELECT MAX(updated) AS theMax FROM effect UNION SELECT "
        "MAX(updated) AS theMax FROM selectType UNION SELECT MAX(updated) AS theMax FROM "
        "productType )  ORDER BY theMax DESC LIMIT 1";

    explicit GetLatestUpdateTime(sqlite3* database);

    // The greatest "updated" stamp of the content rows; empty when there is none. Always true.
    bool execute(juce::String& latest);
};

}  // namespace appdatabase::request
