#pragma once

#include "appdatabase/request/ArtistOrderedPageQuery.h"

namespace appdatabase::request {

// One page of a product's content presets grouped by artist name, of every
// effect or of one (either id of an alternate pair): the rows of
// GetSonocraftsForProductGroupedByArtist, an artist's presets by name, or of
// GetSonocraftsForEffectGroupedByArtist, an artist's presets by effect name,
// then by name.
class GetSonocraftPageGroupedByArtist : public ArtistOrderedPageQuery {
public:
    // Every effect's presets; ?1 and ?2, the effect, are not consulted.
    static constexpr const char* kProductJoins = "JOIN product ON sonocraft.productId=product.cmsId";
    static constexpr const char* kProductConditions =
        "productId=?3 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND "
        "(isFeatured=true OR ?10=false) AND isUser=FALSE";
    // One effect's.
    static constexpr const char* kEffectJoins = "JOIN effect ON sonocraft.effectId=effect.cmsId";
    static constexpr const char* kEffectConditions =
        "effectId IN (?1, ?2) AND productId=?3 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND "
        "(isFeatured=true OR ?10=false) AND isUser=FALSE";

    explicit GetSonocraftPageGroupedByArtist(sqlite3* database);

    // The page after position of the product's list (every effect's for
    // kNoSelection), added to result; position moves to its end.
    bool execute(SonocraftGroups& result, int productId, int effectId, const SonocraftFilter& filter,
                 SonocraftPagePosition& position);
};

}  // namespace appdatabase::request
