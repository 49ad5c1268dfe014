/*
 * Turns each row into an artist through the base class and files it under its creator id,
 * replacing the map's old contents.
 */
#include "appdatabase/request/GetArtistMapSimple.h"

namespace appdatabase::request {

GetArtistMapSimple::GetArtistMapSimple(sqlite3* database) : ArtistQueryBase(database) {}

bool GetArtistMapSimple::execute(ArtistMap& result) {
    result.clear();
    return forEachRow([&] {
        BE_Artist::Ptr artist = readArtist();
        result[artist->creatorId] = artist;
    });
}

}  // namespace appdatabase::request
