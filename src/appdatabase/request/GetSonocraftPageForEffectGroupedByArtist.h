#pragma once

#include "appdatabase/request/ArtistOrderedPageQuery.h"

namespace appdatabase::request {

// One page of the content presets of one effect on a product (either id of
// an alternate pair) grouped by artist name: the rows of
// GetSonocraftsForEffectGroupedByArtist, an artist's presets by effect name,
// then by name.
class GetSonocraftPageForEffectGroupedByArtist : public ArtistOrderedPageQuery {
public:
    static constexpr const char* kJoins = "JOIN effect ON sonocraft.effectId=effect.cmsId";
    static constexpr const char* kConditions =
        "effectId IN (?1, ?2) AND productId=?3 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND "
        "(isFeatured=true OR ?10=false) AND isUser=FALSE";

    explicit GetSonocraftPageForEffectGroupedByArtist(sqlite3* database);

    // The page after position, added to result; position moves to its end.
    bool execute(SonocraftGroups& result, int effectId, int productId, const SonocraftFilter& filter,
                 SonocraftPagePosition& position);
};

}  // namespace appdatabase::request
