/*
 * Replaces the caller's list with one artist per row, read by the shared base class.
 */
#include "appdatabase/request/GetArtists.h"

namespace appdatabase::request {

GetArtists::GetArtists(sqlite3* database) : ArtistQueryBase(database) {}

bool GetArtists::execute(ArtistList& result) {
    result.clear();
    return forEachRow([&] { result.add(readArtist()); });
}

}  // namespace appdatabase::request
