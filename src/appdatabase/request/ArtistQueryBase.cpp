/*
 * Supplies the artist select to QueryBase and turns its current row into a new BE_Artist.
 */
#include "appdatabase/request/ArtistQueryBase.h"

namespace appdatabase::request {

ArtistQueryBase::ArtistQueryBase(sqlite3* database) : QueryBase(database, kSelectArtists) {}

BE_Artist::Ptr ArtistQueryBase::readArtist() const {
    BE_Artist::Ptr artist(new BE_Artist());
    // Column numbers follow the order in kSelectArtists.
    artist->creatorId = getString(0);
    artist->name = getString(1);
    artist->canBeEdited = getInt(2) > 0;
    return artist;
}

}  // namespace appdatabase::request
