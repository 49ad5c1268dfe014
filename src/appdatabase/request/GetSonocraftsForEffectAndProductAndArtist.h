#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// One artist's content presets of one effect on one product.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForEffectAndProductAndArtist : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId WHERE (effectId=?1 AND productId=?2 "
        "AND artistId=?3) AND (segment=?4 OR ?5) AND (isFavorite=true OR ?6=false) AND "
        "isUser=false ORDER BY product.name, sonocraft.name";

    explicit GetSonocraftsForEffectAndProductAndArtist(sqlite3* database);
    // The same request answering only the first rowLimit rows of the list.
    GetSonocraftsForEffectAndProductAndArtist(sqlite3* database, int rowLimit);

    // The filter's featured flag is not consulted.
    bool execute(SonocraftList& result, int effectId, int productId, const juce::String& artistId,
                 const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
