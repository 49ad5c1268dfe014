/*
 * Answers yes or no on parameter values and modifier entries, going by the effect type's section
 * tables and the product's masks. Work starts with findEffectType and narrows to a section, then a
 * parameter, then its min and max; an index is tested before it is used. checkSectionValues and
 * checkModifierEntry are independent: the second reads the section values only to find a
 * controlling switch and does not check their ranges, so a caller that needs both answers has to
 * ask both. No state is kept between calls.
 */
#include "catalogue/effects/ParameterChecks.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"

#include <algorithm>
#include <cstring>

namespace catalogue::effects {

namespace {

// Both limits count as inside: with min 0 and max 50, the values 0 and 50 pass and 51 fails.
bool inRange(const EffectParameterDefinition& parameter, int32_t value) {
    return value >= parameter.min && value <= parameter.max;
}

// Bit `index` of the product's mask for section `sectionIndex`; a mask the
// product lacks, or one too short for the index, counts as "not shown".
bool isShownByProduct(int32_t productId, const std::string& effectTypeName, int32_t sectionIndex, int32_t index) {
    const auto* mask = getProductParameterMask(sectionIndex, productId, effectTypeName);
    return mask != nullptr && index >= 0 && static_cast<size_t>(index) < mask->size() &&
           (*mask)[static_cast<size_t>(index)];
}

// Tells a bit that exists and is off from one that is missing, since isShownByProduct answers
// false to both.
bool hasMaskBit(int32_t productId, const std::string& effectTypeName, int32_t sectionIndex, int32_t index) {
    const auto* mask = getProductParameterMask(sectionIndex, productId, effectTypeName);
    return mask != nullptr && index >= 0 && static_cast<size_t>(index) < mask->size();
}

// The section's controlling switch must be hidden in the editor and switched on (exactly 1).
bool isSectionSwitchedOn(int32_t productId, const EffectTypeDefinition& effectType,
                         const EffectSectionDefinition& section,
                         const std::vector<std::vector<int32_t>>& sectionValues) {
    const auto controllerSection = section.visibilitySectionIndex;
    const auto controllerParameter = section.visibilityParameterIndex;
    if (controllerSection < 0 || controllerParameter < 0)
        return false;
    // The bit has to exist and be off. Without the hasMaskBit test, a product lacking the mask
    // would look as if it hid the switch.
    if (!hasMaskBit(productId, effectType.fullName, controllerSection, controllerParameter) ||
        isShownByProduct(productId, effectType.fullName, controllerSection, controllerParameter))
        return false;
    // sectionValues comes from the caller with no check of its shape, so both positions are tested
    // before reading.
    if (static_cast<size_t>(controllerSection) >= sectionValues.size())
        return false;

    const auto& values = sectionValues[static_cast<size_t>(controllerSection)];
    if (static_cast<size_t>(controllerParameter) >= values.size())
        return false;
    return values[static_cast<size_t>(controllerParameter)] == 1;
}

}  // namespace

bool isParameterValueInRange(const std::string& effectTypeName, const std::string& sectionName, int32_t index,
                             int32_t value) {
    const auto* effectType = findEffectType(effectTypeName);
    if (effectType == nullptr || index < 0)
        return false;

    // A section of that name with too few parameters is passed over and the scan goes on; the
    // first one long enough settles the answer.
    for (const auto& section : effectType->sections)
        if (section.name == sectionName && index < section.parameterCount && section.parameters != nullptr)
            return inRange(section.parameters[index], value);
    return false;
}

bool checkSectionValues(const std::string& effectTypeName, const std::vector<std::vector<int32_t>>& lists) {
    const auto* effectType = findEffectType(effectTypeName);
    if (effectType == nullptr || lists.size() < effectType->sections.size())
        return false;

    for (size_t i = 0; i < effectType->sections.size(); ++i) {
        const auto& section = effectType->sections[i];
        const auto& values = lists[i];
        if (values.size() != static_cast<size_t>(section.parameterCount))
            return false;
        for (size_t j = 0; j < values.size(); ++j)
            if (!isParameterValueInRange(effectTypeName, section.name, static_cast<int32_t>(j), values[j]))
                return false;
    }
    return true;
}

bool haveSameParameterNames(const EffectParameterDefinition* tableA, int32_t countA,
                            const EffectParameterDefinition* tableB, int32_t countB) {
    // Two empty tables do not count as equal.
    if (countA != countB || countA < 1 || tableA == nullptr || tableB == nullptr)
        return false;

    for (int32_t i = 0; i < countA; ++i) {
        const char* nameA = tableA[i].name;
        const char* nameB = tableB[i].name;
        // A missing name fails even when both sides lack it, and the test keeps null away from
        // strcmp.
        if (nameA == nullptr || nameB == nullptr || std::strcmp(nameA, nameB) != 0)
            return false;
    }
    return true;
}

bool modifierAppliesToEffect(const std::string& modifierName, const std::string& effectTypeName) {
    const auto* modifier = findModifierDefinition(modifierName);
    if (modifier == nullptr)
        return false;
    const auto& excluded = modifier->excludedEffectTypes;
    return std::find(excluded.begin(), excluded.end(), effectTypeName) == excluded.end();
}

bool squeezeSwitchSupportsEffect(int32_t productId, const std::string& effectTypeName) {
    const auto* product = findProductModel(productId);
    if (product == nullptr)
        return false;

    // The first squeeze switch in group order settles the answer; later ones are not consulted.
    for (const auto& group : product->modifierGroups)
        for (const auto& modifier : group.modifiers)
            if (modifier.type == "SqueezeSwitch")
                return modifierAppliesToEffect(modifier.name, effectTypeName);
    return false;
}

bool checkModifierEntry(int32_t productId, const std::string& effectTypeName,
                        const std::vector<std::vector<int32_t>>& sectionValues, const ModifierEntry& entry,
                        int32_t curvePointCount) {
    const auto* effectType = findEffectType(effectTypeName);
    // This runs before the unassigned test: with 3 sections, effectId 3 fails even if parameterId
    // is -1, while effectId 2 with parameterId -1 passes. The cast keeps the comparison signed, so
    // -1 is not taken for a huge number.
    if (effectType == nullptr || entry.effectId >= static_cast<int64_t>(effectType->sections.size()))
        return false;

    if (entry.effectId < 0 || entry.parameterId < 0)
        return true;  // unassigned

    const auto& section = effectType->sections[static_cast<size_t>(entry.effectId)];
    if (entry.parameterId >= section.parameterCount || section.parameters == nullptr)
        return false;

    const auto& target = section.parameters[entry.parameterId];
    // The registry answers -1 for an unknown curve point count, which fails here before it could
    // be cast to a huge size.
    if (curvePointCount < 0 || entry.curvePoints.size() != static_cast<size_t>(curvePointCount))
        return false;
    if (!std::all_of(entry.curvePoints.begin(), entry.curvePoints.end(), [&](int32_t w) { return inRange(target, w); }))
        return false;

    if (section.hasVisibilityController() && !isSectionSwitchedOn(productId, *effectType, section, sectionValues))
        return false;

    return isShownByProduct(productId, effectTypeName, entry.effectId, entry.parameterId);
}

}  // namespace catalogue::effects
