#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Loads every artist with the products it has presets for, for the content
// cache, from the per-creator and product counts kept with the presets: the
// first screen waits for this, and it reads no preset however large the library.
class GetArtistMap : public QueryBase {
public:
    static constexpr const char* kSql =
        "SELECT a.creatorId, a.name, a.description, a.locationImageMain, a.canBeEdited, c.productId, c.segment "
        "FROM artist AS a LEFT JOIN creatorProductSegmentCounts AS c ON c.creatorId = a.creatorId "
        "ORDER BY a.creatorId, c.productId, c.segment";

    explicit GetArtistMap(sqlite3* database);

    // Every artist by creator id with its distinct product ids in ascending
    // order (an artist without presets gets [0]) and the segment mask of its
    // first row.
    bool execute(ArtistMap& result);
};

}  // namespace appdatabase::request
