#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/EffectQueryBase.h"

namespace appdatabase::request {

// Lists the effects that have presets on a product. Each effect asks for one
// preset of the product, which the product's index answers at once, instead of
// every preset of the product being read and grouped.
class GetEffectsForProduct : public EffectQueryBase {
public:
    static constexpr const char* kSql =
        "SELECT e.cmsId, e.name, e.description, e.locationImageCircle, e.locationImageIcon, "
        "e.locationImageBeamButton, e.locationImageEffectIconUpdate, "
        "e.locationImagePancakeEffectIconUpdate, e.canBeEdited FROM effect AS e WHERE EXISTS (SELECT 1 FROM "
        "sonocraft AS t WHERE t.effectId = e.cmsId AND t.productId=?1) GROUP BY e.name";

    explicit GetEffectsForProduct(sqlite3* database);

    // One effect per effect name with a preset on the product; the filter is not consulted.
    bool execute(EffectList& result, int productId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
