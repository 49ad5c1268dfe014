/*
 * Builds a new BE_Effect from the current result row by column position, so a derived query must
 * select its columns in exactly this order.
 */
#include "appdatabase/request/EffectQueryBase.h"

namespace appdatabase::request {

BE_Effect::Ptr EffectQueryBase::readEffect() const {
    BE_Effect::Ptr effect(new BE_Effect());
    effect->cmsId = getInt(0);
    effect->name = getString(1);
    effect->description = getString(2);
    effect->locationImageCircle = getString(3);
    effect->locationImageIcon = getString(4);
    effect->locationImageBeamButton = getString(5);
    effect->locationImageEffectIconUpdate = getString(6);
    effect->locationImagePancakeEffectIconUpdate = getString(7);
    // Zero and negative numbers read as false.
    effect->canBeEdited = getInt(8) > 0;
    return effect;
}

}  // namespace appdatabase::request
