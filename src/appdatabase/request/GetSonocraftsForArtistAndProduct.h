#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// One artist's presets of a product and effect (either id of an alternate pair).
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForArtistAndProduct : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId WHERE (artistId=?1 AND productId=?2 "
        "AND effectId IN (?3, ?4) )AND (segment=?7 OR ?8=true) AND (isFavorite=true OR "
        "?9=false) AND (isFeatured=true OR ?10=false) AND isUser=?12 ORDER BY product.name, "
        "sonocraft.name, sonocraft.id";

    explicit GetSonocraftsForArtistAndProduct(sqlite3* database);
    // The same request answering only the first rowLimit rows of the list.
    GetSonocraftsForArtistAndProduct(sqlite3* database, int rowLimit);

    bool execute(SonocraftList& result, const juce::String& artistId, int productId, int effectId,
                 const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
