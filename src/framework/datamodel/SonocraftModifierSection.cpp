/*
 * Searches and edits a modifier's parameter list by entry id, leaving the list handling to
 * idOrderedList.
 */
#include "framework/datamodel/SonocraftModifierSection.h"

#include "framework/datamodel/IdOrderedList.h"

namespace framework::datamodel {

SonocraftModifiableParameter* SonocraftModifierSection::findParameter(uint32_t parameterId) {
    return idOrderedList::find(parameters, parameterId);
}

const SonocraftModifiableParameter* SonocraftModifierSection::findParameter(uint32_t parameterId) const {
    return idOrderedList::find(parameters, parameterId);
}

// The argument becomes the new entry's id; its own parameterId member stays -1 until assigned, so
// the two must not be confused.
SonocraftModifiableParameter& SonocraftModifierSection::findOrInsertParameter(uint32_t parameterId) {
    return idOrderedList::findOrInsert(parameters, parameterId,
                                       [parameterId] { return SonocraftModifiableParameter(parameterId); });
}

void SonocraftModifierSection::keepOnlyParameter(uint32_t parameterId) {
    idOrderedList::keepOnly(parameters, parameterId);
}

}  // namespace framework::datamodel
