#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of a product, grouped by artist name.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForProductGroupedByArtist : public SonocraftQueryBase {
public:
    // Within a group an artist's presets come by name, in the order of the
    // paged form (GetSonocraftPageGroupedByArtist).
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE productId=?1 AND (segment=?7 OR ?8=true) AND "
        "(isFavorite=true OR ?9=false) AND (isFeatured=true OR ?10=false) AND isUser=FALSE "
        "ORDER BY artist.name, artist.creatorId, sonocraft.name, sonocraft.id";

    explicit GetSonocraftsForProductGroupedByArtist(sqlite3* database);

    bool execute(SonocraftGroups& result, int productId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
