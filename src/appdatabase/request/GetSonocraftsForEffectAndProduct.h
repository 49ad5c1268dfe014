#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of one effect on one product, of every artist or of one.
// Rows without their data (see SonocraftQueryBase::Columns).
class GetSonocraftsForEffectAndProduct : public SonocraftQueryBase {
public:
    // Every artist's. The product row is joined by the bound id rather than
    // by the preset's column, so the planner seeks product and effect
    // together in one index instead of walking the product's presets through
    // the product index. The whole list is read from the product's covering
    // index and sorted (the "+" keeps the planner from the index by name,
    // which would cost a table row per preset); its first rows come from the
    // index by name. ?3, the artist, is not consulted.
    static constexpr const char* kSuffix =
        "JOIN product ON product.cmsId=?2 WHERE (effectId=?1 AND productId=?2) "
        "AND (segment=?4 OR ?5) AND (isFavorite=true OR ?6=false) AND isUser=false ORDER BY "
        "product.name, +sonocraft.name, sonocraft.rowid";
    static constexpr const char* kFirstRowsSuffix =
        "JOIN product ON product.cmsId=?2 WHERE (effectId=?1 AND productId=?2) "
        "AND (segment=?4 OR ?5) AND (isFavorite=true OR ?6=false) AND isUser=false ORDER BY "
        "product.name, sonocraft.name, sonocraft.rowid";
    // One artist's, ?3.
    static constexpr const char* kArtistSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId WHERE (effectId=?1 AND productId=?2 "
        "AND artistId=?3) AND (segment=?4 OR ?5) AND (isFavorite=true OR ?6=false) AND "
        "isUser=false ORDER BY product.name, sonocraft.name";

    explicit GetSonocraftsForEffectAndProduct(sqlite3* database);
    // The same request answering only the first rowLimit rows of the list.
    GetSonocraftsForEffectAndProduct(sqlite3* database, int rowLimit);

    // Every artist's presets for an empty artist id. The filter's featured flag is not consulted.
    bool execute(SonocraftList& result, int effectId, int productId, const juce::String& artistId,
                 const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
