/*
 * Fills the list with one new, partly filled BE_Effect for each row the select returns.
 */
#include "appdatabase/request/EffectsNeedingGraphics.h"

namespace appdatabase::request {

EffectsNeedingGraphics::EffectsNeedingGraphics(sqlite3* database) : QueryBase(database, kSql) {}

bool EffectsNeedingGraphics::execute(EffectList& result) {
    // Clearing first means a read that fails midway leaves no entries of an earlier call.
    result.clear();
    return forEachRow([&] {
        BE_Effect::Ptr effect(new BE_Effect());
        effect->cmsId = getInt(0);
        effect->urlImageCircle = getString(1);
        effect->urlImageIcon = getString(2);
        effect->urlImageBeamButton = getString(3);
        effect->urlImageEffectIconUpdate = getString(4);
        effect->urlImagePancakeEffectIconUpdate = getString(5);
        result.add(effect);
    });
}

}  // namespace appdatabase::request
