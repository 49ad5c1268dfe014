#include "appdatabase/request/GetSelectedSonocrafts.h"

namespace appdatabase::request {

namespace {

enum SelectedSonocraftsVariant : size_t {
    kNothingSelected,
    kArtistSelected,
    kEffectSelected,
    kProductSelected,
    kFavoritesOnly,
    kArtistAndProductSelected
};

}  // namespace

GetSelectedSonocrafts::GetSelectedSonocrafts(sqlite3* database)
    : SonocraftQueryBase(
          database, kSuffix,
          {kArtistCondition, kEffectCondition, kProductCondition, kFavoritesCondition, kArtistAndProductCondition},
          Columns::withoutData) {}

bool GetSelectedSonocrafts::execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                                    const SonocraftFilter& filter) {
    if (artistId.isNotEmpty() && productId != kNoSelection)
        useVariant(kArtistAndProductSelected);
    else if (artistId.isNotEmpty())
        useVariant(kArtistSelected);
    else if (effectId != kNoSelection)
        useVariant(kEffectSelected);
    else if (productId != kNoSelection)
        useVariant(kProductSelected);
    else if (filter.favoritesOnly)
        useVariant(kFavoritesOnly);
    else
        useVariant(kNothingSelected);
    bindString(artistId, 1);
    bindBool(artistId.isEmpty(), 2);
    bindInt(productId, 3);
    bindBool(productId == kNoSelection, 4);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    return readList(result, filter);
}

}  // namespace appdatabase::request
