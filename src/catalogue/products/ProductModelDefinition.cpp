/*
 * Answers questions about one product model from its stored lists. Modifier and mask lookups are
 * linear scans that return pointers into the vectors searched, or null, so a result is valid only
 * while those vectors are unchanged. For display, getModifierGroup picks a group by position and
 * getModifier then picks within it, both using storage order when no order is given.
 */
#include "catalogue/products/ProductModelDefinition.h"

#include <algorithm>

namespace catalogue::products {

namespace {
bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

int32_t ModifierDefinition::getParameterCountForEffect(const std::string& effectTypeName) const {
    int32_t count = defaultParameterCount;
    for (const auto& pair : parameterCountByEffectType)
        if (pair.effectTypeName == effectTypeName)
            count = pair.count;
    return count;
}

int32_t ModifierDefinition::getPresetDataSizeForEffect(const std::string& effectTypeName) const {
    // With the defaults of 5 curve points and 3 parameters this is (5 + 2) * 3 = 21; a pair that
    // gives the effect type 1 parameter makes it 7.
    return (curvePointCount + 2) * getParameterCountForEffect(effectTypeName);
}

bool ModifierDefinition::appliesToEffect(const std::string& effectTypeName) const {
    return !contains(excludedEffectTypes, effectTypeName);
}

bool ProductModelDefinition::isMultiEffect() const {
    return effectTypeNames.size() >= 2;
}

bool ProductModelDefinition::supportsEffectType(const std::string& effectTypeName) const {
    return contains(effectTypeNames, effectTypeName);
}

bool ProductModelDefinition::hasSettingsTab() const {
    return std::any_of(settingsGroups.begin(), settingsGroups.end(),
                       [](const auto& group) { return !group.settings.empty(); });
}

bool ProductModelDefinition::hasUsablePresetNumbers() const {
    // A slot count of 0 with an empty list passes; the default of -1 does not.
    return presetSlotCount != -1 && presetSlotCount == static_cast<int32_t>(presetNumbers.size());
}

const ModifierGroup* ProductModelDefinition::getModifierGroup(int n) const {
    if (n < 0)
        return nullptr;

    if (modifierGroupOrder.empty())
        return static_cast<size_t>(n) < modifierGroups.size() ? &modifierGroups[static_cast<size_t>(n)] : nullptr;

    if (static_cast<size_t>(n) >= modifierGroupOrder.size())
        return nullptr;

    // From here n indexes the order list, so a group missing from it cannot be reached by
    // position, and a listed name without a group gives null even when later positions still hold
    // groups.
    const auto& wanted = modifierGroupOrder[static_cast<size_t>(n)];
    for (const auto& group : modifierGroups)
        if (group.name == wanted)
            return &group;
    return nullptr;
}

const ModifierDefinition* ProductModelDefinition::getModifier(const ModifierGroup& group, int n) const {
    if (n < 0)
        return nullptr;

    const auto order = std::find_if(modifierOrder.begin(), modifierOrder.end(),
                                    [&](const auto& entry) { return entry.name == group.name; });
    // No order entry for this group means storage order. An entry with an empty list is different:
    // it gives null for every n.
    if (order == modifierOrder.end())
        return static_cast<size_t>(n) < group.modifiers.size() ? &group.modifiers[static_cast<size_t>(n)] : nullptr;

    if (static_cast<size_t>(n) >= order->values.size())
        return nullptr;

    const auto& wanted = order->values[static_cast<size_t>(n)];
    for (const auto& modifier : group.modifiers)
        if (modifier.name == wanted)
            return &modifier;
    return nullptr;
}

const ModifierDefinition* ProductModelDefinition::findModifier(const std::string& modifierName) const {
    // Scans in storage order and ignores the order lists, so it also finds modifiers they leave
    // out; the first match wins.
    for (const auto& group : modifierGroups)
        for (const auto& modifier : group.modifiers)
            if (modifier.name == modifierName)
                return &modifier;
    return nullptr;
}

const std::vector<bool>* ProductModelDefinition::getSectionMask(const std::string& effectTypeName, int sectionIndex,
                                                                const std::string& effectSectionName) const {
    if (sectionIndex < 0)
        return nullptr;

    const auto index = static_cast<size_t>(sectionIndex);
    for (const auto& entry : effectTypeSections) {
        if (entry.effectTypeName != effectTypeName)
            continue;
        // An entry with too few masks lets a later entry of the same effect type answer.
        if (index >= entry.sections.size())
            continue;
        // The first entry long enough decides: if its section name differs, the result is null
        // even when a later entry would match.
        const auto& mask = entry.sections[index];
        return mask.sectionName == effectSectionName ? &mask.parameterMask : nullptr;
    }
    return nullptr;
}

}  // namespace catalogue::products
