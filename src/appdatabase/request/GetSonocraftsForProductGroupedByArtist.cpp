#include "appdatabase/request/GetSonocraftsForProductGroupedByArtist.h"

namespace appdatabase::request {

GetSonocraftsForProductGroupedByArtist::GetSonocraftsForProductGroupedByArtist(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

GetSonocraftsForProductGroupedByArtist::GetSonocraftsForProductGroupedByArtist(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database, limitedSuffix(kSuffix, rowLimit).c_str(), Columns::withoutData) {}

bool GetSonocraftsForProductGroupedByArtist::execute(SonocraftGroups& result, int productId,
                                                     const SonocraftFilter& filter) {
    size_t rowsRead = 0;
    return execute(result, productId, filter, rowsRead);
}

bool GetSonocraftsForProductGroupedByArtist::execute(SonocraftGroups& result, int productId,
                                                     const SonocraftFilter& filter, size_t& rowsRead) {
    bindInt(productId, 1);
    bindFilter(filter);
    return readGroups(result, filter, GroupBy::artist, rowsRead);
}

}  // namespace appdatabase::request
