/*
 * Binds one effect to the upsert's parameters, numbered as in kSql, and runs it; a null effect
 * returns false before anything is bound.
 */
#include "appdatabase/request/CreateOrUpdateEffect.h"

#include "appdatabase/Stamp.h"

namespace appdatabase::request {

CreateOrUpdateEffect::CreateOrUpdateEffect(sqlite3* database) : QueryBase(database, kSql) {}

bool CreateOrUpdateEffect::execute(BE_Effect::Ptr effect) {
    if (effect == nullptr)
        return false;
    bindInt(effect->cmsId, 1);
    bindString(effect->name, 2);
    bindString(effect->description, 3);
    bindString(effect->urlImageCircle, 4);
    bindString(effect->urlImageIcon, 5);
    bindString(effect->urlImageBeamButton, 6);
    bindString(effect->urlImageEffectIconUpdate, 7);
    bindString(effect->urlImagePancakeEffectIconUpdate, 8);
    bindBool(effect->canBeEdited, 9);
    bindString(Stamp::fromTime(effect->created), 10);
    bindString(Stamp::fromTime(effect->updated), 11);
    // Only an insert stores this. A conflict keeps the old graphicsUpdated, so
    // EffectsNeedingGraphics finds the effect once updated exceeds it.
    bindString(Stamp::zero(), 12);
    return runOnce();
}

}  // namespace appdatabase::request
