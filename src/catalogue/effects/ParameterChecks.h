#pragma once

#include "catalogue/effects/EffectTypeDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

// Checks of parameter values and modifier assignments against the catalogues.
// Pure functions: they read only the catalogues and what they are given, and
// answer false for anything unknown or out of range.
namespace catalogue::effects {

// One entry of a modifier block in preset data: target section and parameter
// (both -1 when unassigned) and the target's value at each curve point.
struct ModifierEntry {
    int32_t effectId = -1;
    int32_t parameterId = -1;
    std::vector<int32_t> curvePoints;
};

// min <= value <= max of parameter `index` of the first section with that
// name that has more than `index` parameters.
bool isParameterValueInRange(const std::string& effectTypeName, const std::string& sectionName, int32_t index,
                             int32_t value);

// One value list per section, in section order: every list of exactly
// parameterCount values, every value in range. Extra lists are ignored.
bool checkSectionValues(const std::string& effectTypeName, const std::vector<std::vector<int32_t>>& lists);

// Equal non-zero counts and byte-equal names at every position.
bool haveSameParameterNames(const EffectParameterDefinition* tableA, int32_t countA,
                            const EffectParameterDefinition* tableB, int32_t countB);

// True unless the modifier excludes the effect type; false for an unknown modifier.
bool modifierAppliesToEffect(const std::string& modifierName, const std::string& effectTypeName);

// The product's first squeeze switch exists and does not exclude the effect type.
bool squeezeSwitchSupportsEffect(int32_t productId, const std::string& effectTypeName);

// Whether one modifier entry may stand in preset data whose section values are
// `sectionValues`: unassigned entries pass; an assigned one must aim at a
// parameter the product shows, with every curve point in range, in a section
// that is on (its controlling switch hidden and at 1). A mask the product
// does not have counts as nothing shown.
bool checkModifierEntry(int32_t productId, const std::string& effectTypeName,
                        const std::vector<std::vector<int32_t>>& sectionValues, const ModifierEntry& entry,
                        int32_t curvePointCount);

}  // namespace catalogue::effects
