#pragma once

#include "appdatabase/EntityCollections.h"
#include "appdatabase/request/EffectQueryBase.h"

namespace appdatabase::request {

// Lists the effects that one artist has presets for on a product: each effect
// asks the artist's index for one preset (the user's own can be thousands).
class GetEffectsForProductAndArtist : public EffectQueryBase {
public:
    static constexpr const char* kSql =
        "SELECT e.cmsId, e.name, e.description, e.locationImageCircle, e.locationImageIcon, "
        "e.locationImageBeamButton, e.locationImageEffectIconUpdate, "
        "e.locationImagePancakeEffectIconUpdate, e.canBeEdited FROM effect AS e WHERE EXISTS (SELECT 1 FROM "
        "sonocraft AS t WHERE t.effectId = e.cmsId AND t.creatorId=?1 AND t.productId=?2) GROUP BY e.name";

    explicit GetEffectsForProductAndArtist(sqlite3* database);

    // The filter is not consulted.
    bool execute(EffectList& result, int productId, const juce::String& creatorId, const SonocraftFilter& filter);
};

}  // namespace appdatabase::request
