#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"

#include <string>
#include <vector>

namespace catalogue::effects {

// The 53 effect-type rows in their fixed order (the order of the shared model
// names: the board effects first, then the pedal models). Built on first use,
// read-only afterwards and safe to read from any thread.
const std::vector<EffectTypeDefinition>& effectTypeTable();

// The row whose fullName equals the text exactly (case matters); null when none.
const EffectTypeDefinition* findEffectType(const std::string& fullName);

// parameterCount of the section with that name (the last one where names
// repeat); -1 when the effect type or the section is unknown.
int32_t getSectionParameterCount(const std::string& effectTypeName, const std::string& sectionName);

// Sum of parameterCount over the effect type's sections; 0 when unknown.
int32_t getEffectTypeParameterCount(const std::string& effectTypeName);

}  // namespace catalogue::effects
