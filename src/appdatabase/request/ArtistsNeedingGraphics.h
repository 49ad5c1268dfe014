#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/QueryBase.h"

namespace appdatabase::request {

// Finds artists whose images must be downloaded.
class ArtistsNeedingGraphics : public QueryBase {
public:
    static constexpr const char* kSql = "SELECT creatorId, urlImageMain FROM artist WHERE updated>graphicsUpdated ";

    explicit ArtistsNeedingGraphics(sqlite3* database);

    // Artists changed since their images were stored: creatorId and urlImageMain only.
    bool execute(ArtistList& result);
};

}  // namespace appdatabase::request
