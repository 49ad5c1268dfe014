#pragma once

#include "appdatabase/request/SonocraftQueryBase.h"

namespace appdatabase::request {

// The content presets of one effect on one product.
class GetSonocraftsForEffectAndProduct : public SonocraftQueryBase {
public:
    static constexpr const char* kSuffix =
        "JOIN product ON sonocraft.productId=product.cmsId WHERE (effectId=?1 AND productId=?2) "
        "AND (segment=?3 OR ?4) AND (isFavorite=true OR ?5=false) AND isUser=false ORDER BY "
        "product.name, sonocraft.name";

    explicit GetSonocraftsForEffectAndProduct(sqlite3* database);

    // The filter's featured flag is not consulted.
    bool execute(SonocraftList& result, int effectId, int productId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
