/*
 * Binds one artist to the numbered parameters of the upsert and runs it; a null artist returns
 * false before anything is bound.
 */
#include "appdatabase/request/CreateOrUpdateArtist.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

CreateOrUpdateArtist::CreateOrUpdateArtist(sqlite3* database) : QueryBase(database, kSql) {}

bool CreateOrUpdateArtist::execute(BE_Artist::Ptr artist) {
    if (artist == nullptr)
        return false;
    bindString(artist->creatorId, 1);
    bindString(artist->name, 2);
    bindString(artist->description, 3);
    bindString(artist->urlWebsite, 4);
    bindString(artist->urlImageMain, 5);
    bindBool(artist->canBeEdited, 6);
    bindString(Stamp::fromTime(artist->created), 7);
    bindString(Stamp::fromTime(artist->updated), 8);
    // Reaches the table only on insert, since the conflict branch sets neither created nor
    // graphicsUpdated.
    bindString(Stamp::zero(), 9);
    return runOnce();
}

}  // namespace appdatabase::request
