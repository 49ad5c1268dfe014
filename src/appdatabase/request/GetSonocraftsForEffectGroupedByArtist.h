#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of one effect on a product (either id of an alternate pair), grouped by artist
// name; presets of one artist and effect in the order they were stored.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForEffectGroupedByArtist : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN effect ON sonocraft.effectId=effect.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE effectId IN (?1, ?2) AND "
        "productId=?3 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND "
        "(isFeatured=true OR ?10=false) AND isUser=FALSE ORDER BY artist.name, effect.name, sonocraft.rowid";

    explicit GetSonocraftsForEffectGroupedByArtist(sqlite3* database);
    // The first rowLimit rows of the same order.
    GetSonocraftsForEffectGroupedByArtist(sqlite3* database, int rowLimit);

    bool execute(SonocraftGroups& result, int effectId, int productId, const SonocraftFilter& filter);
    // rowsRead: the rows the statement gave; rowLimit of them means more may follow.
    bool execute(SonocraftGroups& result, int effectId, int productId, const SonocraftFilter& filter, size_t& rowsRead);
};

}  // namespace appdatabase::request
