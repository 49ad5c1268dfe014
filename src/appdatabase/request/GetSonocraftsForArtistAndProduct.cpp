#include "appdatabase/request/GetSonocraftsForArtistAndProduct.h"

namespace appdatabase::request {

GetSonocraftsForArtistAndProduct::GetSonocraftsForArtistAndProduct(sqlite3* database)
    : SonocraftQueryBase(database, kSuffix, Columns::withoutData) {}

GetSonocraftsForArtistAndProduct::GetSonocraftsForArtistAndProduct(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database, limitedSuffix(kSuffix, rowLimit).c_str(), Columns::withoutData) {}

bool GetSonocraftsForArtistAndProduct::execute(SonocraftList& result, const juce::String& artistId, int productId,
                                               int effectId, const SonocraftFilter& filter) {
    bindString(artistId, 1);
    bindInt(productId, 2);
    bindInt(effectId, 3);
    bindInt(alternateEffectId(productId, effectId), 4);
    bindFilter(filter);
    bindBool(artistId == BE_Artist::kLocalCreatorId, 12);  // the local user's presets are user presets
    return readList(result, filter);
}

}  // namespace appdatabase::request
