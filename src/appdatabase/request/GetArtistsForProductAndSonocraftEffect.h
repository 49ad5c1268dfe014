#pragma once

#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// The artists (not the local user) with presets of a product and effect type, one per name, in name
// order.
class GetArtistsForProductAndSonocraftEffect : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT a.creatorId FROM artist AS a JOIN sonocraft AS t ON t.creatorId = a.creatorId "
        "JOIN product AS p ON p.cmsId = t.productId JOIN effect AS e ON e.cmsId = t.effectId "
        "WHERE a.creatorId != 'local' AND t.productId=?3 AND t.sonocraftEffectName=?4 GROUP BY "
        "a.name ORDER BY a.name ";

    explicit GetArtistsForProductAndSonocraftEffect(sqlite3* database);

    bool execute(juce::StringArray& result, int productId, const juce::String& effectName);
};

}  // namespace appdatabase::request
