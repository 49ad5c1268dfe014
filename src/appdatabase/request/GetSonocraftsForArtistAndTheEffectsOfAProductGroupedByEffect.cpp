/*
 * Lists an artist's content presets of a product in groups by effect, leaving out effects that
 * joinProductEffect does not give the product.
 */
#include "appdatabase/request/GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect.h"

namespace appdatabase::request {

GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect::
    GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

bool GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect::execute(SonocraftGroups& result,
                                                                           const juce::String& artistId, int productId,
                                                                           const SonocraftFilter& filter) {
    bindString(artistId, 1);
    bindInt(productId, 2);
    // The filter's parameters start at ?7 in kSuffix, so ?3 to ?6 stay unused.
    bindFilter(filter);
    // Rows arrive sorted by effectId, which keeps an effect's presets together.
    return readGroups(result, filter, GroupBy::effect);
}

}  // namespace appdatabase::request
