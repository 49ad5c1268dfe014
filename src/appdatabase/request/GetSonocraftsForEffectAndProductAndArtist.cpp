/*
 * Lists one artist's content presets of an effect on a product, whole or limited to the first
 * rows.
 */
#include "appdatabase/request/GetSonocraftsForEffectAndProductAndArtist.h"

namespace appdatabase::request {

GetSonocraftsForEffectAndProductAndArtist::GetSonocraftsForEffectAndProductAndArtist(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

GetSonocraftsForEffectAndProductAndArtist::GetSonocraftsForEffectAndProductAndArtist(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database, limitedSuffix(kSuffix, rowLimit).c_str(), Columns::withoutData) {}

bool GetSonocraftsForEffectAndProductAndArtist::execute(SonocraftList& result, int effectId, int productId,
                                                        const juce::String& artistId, const SonocraftFilter& filter) {
    bindInt(effectId, 1);
    bindInt(productId, 2);
    // An empty id does not stand for every artist here, as it does in
    // GetSonocraftsForEffectAndProduct.
    bindString(artistId, 3);
    bindString(filter.segment, 4);
    // When true, ?5 alone satisfies the segment test and the value in ?4 no longer matters.
    bindBool(filter.ignoresSegment(), 5);
    bindBool(filter.favoritesOnly, 6);
    return readList(result, filter);
}

}  // namespace appdatabase::request
