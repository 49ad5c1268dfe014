/*
 * Lists an artist's presets across products, in groups by product.
 */
#include "appdatabase/request/GetSonocraftsForArtistGroupedByProduct.h"

namespace appdatabase::request {

GetSonocraftsForArtistGroupedByProduct::GetSonocraftsForArtistGroupedByProduct(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

bool GetSonocraftsForArtistGroupedByProduct::execute(SonocraftGroups& result, const juce::String& artistId,
                                                     const SonocraftFilter& filter) {
    bindString(artistId, 1);
    bindFilter(filter);
    // kSuffix does not test isUser, so an artist's user presets appear beside the content presets.
    return readGroups(result, filter, GroupBy::product);
}

}  // namespace appdatabase::request
