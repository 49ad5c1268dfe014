#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/ArtistQueryBase.h"

namespace appdatabase::request {

// Lists the artists with their ids, names and template flags.
class GetArtists : public ArtistQueryBase {
public:
    explicit GetArtists(sqlite3* database);

    // Every artist (creatorId, name, canBeEdited), in row order.
    bool execute(ArtistList& result);
};

}  // namespace appdatabase::request
