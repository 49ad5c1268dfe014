/*
 * Lists the content presets of an effect on a product. The constructor prepares a text for every
 * artist and one for a single artist, whole or limited, and execute picks between them by the
 * artist id.
 */
#include "appdatabase/request/GetSonocraftsForEffectAndProduct.h"

namespace appdatabase::request {

namespace {

// The values index the texts in both constructors, which must list every artist's first.
enum Variant : size_t { everyArtist, oneArtist };

}  // namespace

GetSonocraftsForEffectAndProduct::GetSonocraftsForEffectAndProduct(sqlite3* database)
    : SonocraftQueryBase(
          database, {selectPrefix(Columns::withoutData) + kSuffix, selectPrefix(Columns::withoutData) + kArtistSuffix},
          Columns::withoutData) {}

GetSonocraftsForEffectAndProduct::GetSonocraftsForEffectAndProduct(sqlite3* database, int rowLimit)
    : SonocraftQueryBase(database,
                         {selectPrefix(Columns::withoutData) + limitedSuffix(kFirstRowsSuffix, rowLimit),
                          selectPrefix(Columns::withoutData) + limitedSuffix(kArtistSuffix, rowLimit)},
                         Columns::withoutData) {}

bool GetSonocraftsForEffectAndProduct::execute(SonocraftList& result, int effectId, int productId,
                                               const juce::String& artistId, const SonocraftFilter& filter) {
    useVariant(artistId.isEmpty() ? everyArtist : oneArtist);
    bindInt(effectId, 1);
    bindInt(productId, 2);
    bindString(artistId, 3);
    // The filter is bound by hand because these texts number it from ?4, not from ?7 as the
    // grouped lists do.
    bindString(filter.segment, 4);
    bindBool(filter.ignoresSegment(), 5);
    // When false, ?6=false holds and every row passes the favourite test.
    bindBool(filter.favoritesOnly, 6);
    return readList(result, filter);
}

}  // namespace appdatabase::request
