/*
 * Looks up, inserts and trims parameters by id, passing each call to idOrderedList with either the
 * preset or the status list. The two lists are independent, so one id can stand in both with
 * different values.
 */
#include "framework/datamodel/SonocraftEffectSection.h"

#include "framework/datamodel/IdOrderedList.h"

namespace framework::datamodel {

namespace {
// The factory sets -1 explicitly because a default-constructed SonocraftParameter has the value 0,
// which would look like a real setting. The returned reference points into the list, so a later
// insertion can invalidate it.
SonocraftParameter& findOrInsertUnset(std::vector<SonocraftParameter>& list, int32_t parameterId) {
    return idOrderedList::findOrInsert(list, parameterId,
                                       [parameterId] { return SonocraftParameter(parameterId, -1); });
}
}  // namespace

SonocraftParameter* SonocraftEffectSection::findPresetParameter(int32_t parameterId) {
    return idOrderedList::find(presetParameters, parameterId);
}

const SonocraftParameter* SonocraftEffectSection::findPresetParameter(int32_t parameterId) const {
    return idOrderedList::find(presetParameters, parameterId);
}

SonocraftParameter* SonocraftEffectSection::findStatusParameter(int32_t parameterId) {
    return idOrderedList::find(statusParameters, parameterId);
}

const SonocraftParameter* SonocraftEffectSection::findStatusParameter(int32_t parameterId) const {
    return idOrderedList::find(statusParameters, parameterId);
}

SonocraftParameter& SonocraftEffectSection::findOrInsertPresetParameter(int32_t parameterId) {
    return findOrInsertUnset(presetParameters, parameterId);
}

SonocraftParameter& SonocraftEffectSection::findOrInsertStatusParameter(int32_t parameterId) {
    return findOrInsertUnset(statusParameters, parameterId);
}

// Trims the preset list alone; the status list stays as it is.
void SonocraftEffectSection::keepOnlyPresetParameter(int32_t parameterId) {
    idOrderedList::keepOnly(presetParameters, parameterId);
}

}  // namespace framework::datamodel
