/*
 * Only hands the placeholder statement to QueryBase; it has no execute.
 */
#include "appdatabase/request/GetArtistById.h"

namespace appdatabase::request {

GetArtistById::GetArtistById(sqlite3* database) : QueryBase(database, kSql) {}

}  // namespace appdatabase::request
