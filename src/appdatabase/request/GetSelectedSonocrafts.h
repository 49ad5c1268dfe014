#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The presets of the current browse selection, by product, artist and preset name.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSelectedSonocrafts : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE (artistId=?1 OR (?2=true AND isUser=false)) "
        "AND (productId=?3 OR ?4=true) AND (effectId=?5 OR ?6=true) AND (segment=?7 OR ?8=true) "
        "AND (isFavorite=true OR ?9=false) AND (isFeatured=true OR ?10=false) ORDER BY "
        "product.name, artist.name, sonocraft.name, sonocraft.id";

    // Variants by the most selective part of the selection: the artist's
    // presets, then the effect's, then the product's; with no selection the
    // favourites (through their partial index), else none.
    static constexpr const char* kArtistCondition = "sonocraft.creatorId=?1";
    static constexpr const char* kEffectCondition = "sonocraft.effectId=?5";
    static constexpr const char* kProductCondition = "sonocraft.productId=?3";
    static constexpr const char* kFavoritesCondition = "sonocraft.isFavorite=1";
    // An artist's presets of one product (and effect): the product's artist index.
    static constexpr const char* kArtistAndProductCondition = "sonocraft.creatorId=?1 AND sonocraft.productId=?3";

    // The shapes of a selection, by the variant each reads.
    enum Shape : size_t {
        kNothingSelected,
        kArtistSelected,
        kEffectSelected,
        kProductSelected,
        kFavoritesOnly,
        kArtistAndProductSelected
    };
    static Shape shapeOf(const juce::String& artistId, int productId, int effectId, const SonocraftFilter& filter);

    explicit GetSelectedSonocrafts(sqlite3* database);

    // An empty artist id lists the content presets of every artist; kNoSelection
    // for product or effect does not restrict it.
    bool execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                 const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
