#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/EffectQueryBase.h"

namespace appdatabase::request {

// Lists the effects that one artist has presets for on a product.
class GetEffectsForProductAndArtist : public EffectQueryBase {
public:
    static constexpr const char* kSql =
        "SELECT e.cmsId, e.name, e.description, e.locationImageCircle, e.locationImageIcon, "
        "e.locationImageBeamButton, e.locationImageEffectIconUpdate, "
        "e.locationImagePancakeEffectIconUpdate, e.canBeEdited FROM effect AS e JOIN sonocraft "
        "AS t ON t.effectId = e.cmsId WHERE t.creatorId=?1 AND t.productId=?2 GROUP BY e.name";

    explicit GetEffectsForProductAndArtist(sqlite3* database);

    // The filter is not consulted.
    bool execute(EffectList& result, int productId, const juce::String& creatorId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
