#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Loads every artist with the products and effects it has presets for, for the content cache.
class GetArtistMap : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT a.creatorId, a.name, a.description, a.locationImageMain, a.canBeEdited, "
        "t.effectId, t.productId, t.segment FROM artist AS a LEFT JOIN sonocraft AS t ON "
        "t.creatorId = a.creatorId GROUP BY a.name, t.effectId, t.productId, t.segment ";

    explicit GetArtistMap(sqlite3* database);

    // Every artist by creator id with its distinct product and effect ids (an artist
    // without presets gets [0] for both) and the segment mask of its first row.
    bool execute(ArtistMap& result);
};

}  // namespace appdatabase::request
