#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/EffectQueryBase.h"

namespace appdatabase::request {

// Lists the effects that have presets on a product.
class GetEffectsForProduct : public EffectQueryBase {
public:
    static constexpr const char* kSql =
        "SELECT e.cmsId, e.name, e.description, e.locationImageCircle, e.locationImageIcon, "
        "e.locationImageBeamButton, e.locationImageEffectIconUpdate, "
        "e.locationImagePancakeEffectIconUpdate, e.canBeEdited FROM effect AS e JOIN sonocraft "
        "AS t ON e.cmsId = t.effectId WHERE t.productId=?1 GROUP BY e.name";

    explicit GetEffectsForProduct(sqlite3* database);

    // One effect per effect name with a preset on the product; the filter is not consulted.
    bool execute(EffectList& result, int productId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
