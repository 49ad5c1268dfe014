/*
 * Lists an artist's presets of a product and effect, whole or cut to a number of rows.
 */
#include "appdatabase/request/GetSonocraftsForArtistAndProduct.h"

namespace appdatabase::request {

GetSonocraftsForArtistAndProduct::GetSonocraftsForArtistAndProduct(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

GetSonocraftsForArtistAndProduct::GetSonocraftsForArtistAndProduct(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database, limitedSuffix(kSuffix, rowLimit).c_str(), Columns::withoutData) {}

bool GetSonocraftsForArtistAndProduct::execute(SonocraftList& result, const juce::String& artistId, int productId,
                                               int effectId, const SonocraftFilter& filter) {
    // The paged form, GetSonocraftPageForArtistAndProduct, builds on the same kSuffix and binds
    // with the same call, so a parameter renumbered in kSuffix affects both.
    bindArtistAndProduct(artistId, productId, effectId, filter);
    return readList(result, filter);
}

}  // namespace appdatabase::request
