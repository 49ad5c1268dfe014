#include "appdatabase/request/GetSonocraftsForEffectGroupedByArtist.h"

namespace appdatabase::request {

GetSonocraftsForEffectGroupedByArtist::GetSonocraftsForEffectGroupedByArtist(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

GetSonocraftsForEffectGroupedByArtist::GetSonocraftsForEffectGroupedByArtist(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database, limitedSuffix(kSuffix, rowLimit).c_str(), Columns::withoutData) {}

bool GetSonocraftsForEffectGroupedByArtist::execute(SonocraftGroups& result, int effectId, int productId,
                                                    const SonocraftFilter& filter) {
    size_t rowsRead = 0;
    return execute(result, effectId, productId, filter, rowsRead);
}

bool GetSonocraftsForEffectGroupedByArtist::execute(SonocraftGroups& result, int effectId, int productId,
                                                    const SonocraftFilter& filter, size_t& rowsRead) {
    bindInt(effectId, 1);
    bindInt(alternateEffectId(productId, effectId), 2);
    bindInt(productId, 3);
    bindFilter(filter);
    return readGroups(result, filter, GroupBy::artist, rowsRead);
}

}  // namespace appdatabase::request
