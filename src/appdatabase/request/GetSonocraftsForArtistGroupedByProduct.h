#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// An artist's presets, grouped by product name.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForArtistGroupedByProduct : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId WHERE (artistId=?1) AND (segment=?7 OR "
        "?8=true) AND (isFavorite=true OR ?9=false) AND (isFeatured=true OR ?10=false) ORDER BY "
        "product.name, sonocraft.name";

    explicit GetSonocraftsForArtistGroupedByProduct(sqlite3* database);

    bool execute(SonocraftGroups& result, const juce::String& artistId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
