/*
 * Lists all content presets of a product in one read, in groups by artist.
 */
#include "appdatabase/request/GetSonocraftsForProductGroupedByArtist.h"

namespace appdatabase::request {

GetSonocraftsForProductGroupedByArtist::GetSonocraftsForProductGroupedByArtist(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

bool GetSonocraftsForProductGroupedByArtist::execute(SonocraftGroups& result, int productId,
                                                     const SonocraftFilter& filter) {
    bindInt(productId, 1);
    // Fills ?7 to ?10; ?2 to ?6 do not occur in kSuffix.
    bindFilter(filter);
    return readGroups(result, filter, GroupBy::artist);
}

}  // namespace appdatabase::request
