/*
 * Reads the presets of a browse selection, choosing among variants of one query. execute takes the
 * variant from the parts of the selection that are set, binds the selection and the filter, then
 * reads the rows.
 */
#include "appdatabase/request/GetSelectedSonocrafts.h"

namespace appdatabase::request {

// The order follows Shape from 1 on: kArtistCondition is kArtistSelected (1) and
// kArtistAndProductCondition is kArtistAndProductSelected (5). A change to one list needs the same
// change to the other.
GetSelectedSonocrafts::GetSelectedSonocrafts(sqlite3* database)
    : SonocraftQueryBase(
          database, kSuffix,
          {kArtistCondition, kEffectCondition, kProductCondition, kFavoritesCondition, kArtistAndProductCondition},
          Columns::withoutData) {}

GetSelectedSonocrafts::Shape GetSelectedSonocrafts::shapeOf(const juce::String& artistId, int productId, int effectId,
                                                            const SonocraftFilter& filter) {
    // Tested first, or an artist with a product would end as kArtistSelected. An effect set as
    // well does not change the shape; kSuffix still tests it.
    if (artistId.isNotEmpty() && productId != kNoSelection)
        return kArtistAndProductSelected;
    if (artistId.isNotEmpty())
        return kArtistSelected;
    if (effectId != kNoSelection)
        return kEffectSelected;
    if (productId != kNoSelection)
        return kProductSelected;
    return filter.favoritesOnly ? kFavoritesOnly : kNothingSelected;
}

bool GetSelectedSonocrafts::execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                                    const SonocraftFilter& filter) {
    useVariant(shapeOf(artistId, productId, effectId, filter));
    bindSelection(artistId, productId, effectId, filter);
    return readList(result, filter);
}

}  // namespace appdatabase::request
