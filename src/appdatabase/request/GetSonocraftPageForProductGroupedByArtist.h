#pragma once

#include "appdatabase/request/ArtistOrderedPageQuery.h"

namespace appdatabase::request {

// One page of a product's content presets grouped by artist name: the rows
// of GetSonocraftsForProductGroupedByArtist, an artist's presets by name.
class GetSonocraftPageForProductGroupedByArtist : public ArtistOrderedPageQuery {
public:
    static constexpr const char* kJoins = "JOIN product ON sonocraft.productId=product.cmsId";
    static constexpr const char* kConditions =
        "productId=?1 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND "
        "(isFeatured=true OR ?10=false) AND isUser=FALSE";

    explicit GetSonocraftPageForProductGroupedByArtist(sqlite3* database);

    // The page after position, added to result; position moves to its end.
    bool execute(SonocraftGroups& result, int productId, const SonocraftFilter& filter,
                 SonocraftPagePosition& position);
};

}  // namespace appdatabase::request
