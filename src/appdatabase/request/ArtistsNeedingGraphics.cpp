/*
 * Collects each row of a fixed query as a new artist holding just its id and image URL.
 */
#include "appdatabase/request/ArtistsNeedingGraphics.h"

namespace appdatabase::request {

ArtistsNeedingGraphics::ArtistsNeedingGraphics(sqlite3* database) : QueryBase(database, kSql) {}

bool ArtistsNeedingGraphics::execute(ArtistList& result) {
    // Drops artists left from an earlier call.
    result.clear();
    return forEachRow([&] {
        BE_Artist::Ptr artist(new BE_Artist());
        artist->creatorId = getString(0);
        artist->urlImageMain = getString(1);
        result.add(artist);
    });
}

}  // namespace appdatabase::request
