#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of one effect on a product (either id of an alternate pair), grouped by artist
// name; an artist's presets by effect name, then by name, in the order of the
// paged form (GetSonocraftPageGroupedByArtist).
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForEffectGroupedByArtist : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN effect ON sonocraft.effectId=effect.cmsId JOIN artist ON "
        "sonocraft.creatorId=artist.creatorId WHERE effectId IN (?1, ?2) AND "
        "productId=?3 AND (segment=?7 OR ?8=true) AND (isFavorite=true OR ?9=false) AND "
        "(isFeatured=true OR ?10=false) AND isUser=FALSE ORDER BY artist.name, artist.creatorId, effect.name, "
        "sonocraft.name, sonocraft.id";

    explicit GetSonocraftsForEffectGroupedByArtist(sqlite3* database);

    bool execute(SonocraftGroups& result, int effectId, int productId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
