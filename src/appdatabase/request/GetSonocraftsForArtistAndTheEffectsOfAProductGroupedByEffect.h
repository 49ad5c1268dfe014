#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// An artist's content presets for the effects a product offers, grouped by effect name.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect : public SonocraftQueryBase {
public:
    // The "+" keeps the planner from the index by effect and name, which
    // would save the sort of the artist's few rows at a table row per preset
    // of the product.
    static constexpr const char* kSuffix =
        "WHERE (artistId=?1 AND effectId IN (SELECT effectId FROM joinProductEffect WHERE "
        "productId=?2) AND productId=?2) AND (segment=?7 OR ?8=true) AND (isFavorite=true OR "
        "?9=false) AND (isFeatured=true OR ?10=false) AND isUser=FALSE ORDER BY effectId, +name";

    explicit GetSonocraftsForArtistAndTheEffectsOfAProductGroupedByEffect(sqlite3* database);

    bool execute(SonocraftGroups& result, const juce::String& artistId, int productId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
