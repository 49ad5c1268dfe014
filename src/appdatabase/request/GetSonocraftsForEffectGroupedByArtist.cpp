/*
 * Lists all content presets of an effect on a product in one read, in groups by artist.
 */
#include "appdatabase/request/GetSonocraftsForEffectGroupedByArtist.h"

namespace appdatabase::request {

GetSonocraftsForEffectGroupedByArtist::GetSonocraftsForEffectGroupedByArtist(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

bool GetSonocraftsForEffectGroupedByArtist::execute(SonocraftGroups& result, int effectId, int productId,
                                                    const SonocraftFilter& filter) {
    bindInt(effectId, 1);
    bindInt(alternateEffectId(productId, effectId), 2);
    bindInt(productId, 3);
    bindFilter(filter);
    // The order has creatorId after the artist's name, so two artists sharing a name do not have
    // their presets interleaved.
    return readGroups(result, filter, GroupBy::artist);
}

}  // namespace appdatabase::request
