#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/ArtistQueryBase.h"

namespace appdatabase::request {

// Every artist by creator id, with name and template flag only.
class GetArtistMapSimple : public ArtistQueryBase {
public:
    explicit GetArtistMapSimple(sqlite3* database);

    bool execute(ArtistMap& result);
};

}  // namespace appdatabase::request
