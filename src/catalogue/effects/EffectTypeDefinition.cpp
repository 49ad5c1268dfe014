/*
 * Answers lookups on an effect's static description: which parameter an index names, whether a
 * rule currently turns it off, and which section carries a name. The section lookups share one
 * numbering, with preset parameters first and status parameters after them. Returned pointers
 * refer into the definitions' own tables and vectors, so they last only as long as those do.
 */
#include "catalogue/effects/EffectTypeDefinition.h"

#include <algorithm>

namespace catalogue::effects {

const EffectParameterDefinition* EffectSectionDefinition::parameterAt(int32_t parameterIndex) const {
    if (parameterIndex < 0)
        return nullptr;
    if (parameterIndex < parameterCount)
        return parameters != nullptr ? parameters + parameterIndex : nullptr;

    // With parameterCount 10 and statusParameterCount 3, index 10 becomes status 0, index 12
    // status 2, and index 13 gives null. The 64-bit subtraction cannot overflow.
    const auto statusIndex = static_cast<int64_t>(parameterIndex) - parameterCount;
    if (statusIndex < statusParameterCount && statusParameters != nullptr)
        return statusParameters + statusIndex;
    return nullptr;
}

int32_t EffectSectionDefinition::controlTypeOf(int32_t parameterIndex) const {
    for (const auto& [index, type] : controlTypes)
        if (index == parameterIndex)
            return type;
    return 0;
}

bool EffectSectionDefinition::isSwitchedOff(int32_t parameterIndex, const std::vector<int32_t>& values) const {
    for (const auto& rule : dependencies) {
        const auto& dependents = rule.dependentParameters;
        if (std::find(dependents.begin(), dependents.end(), parameterIndex) == dependents.end())
            continue;
        // Skipping the rule instead of returning lets a later rule for the same parameter still
        // switch it off.
        if (rule.controllingParameter < 0 || static_cast<size_t>(rule.controllingParameter) >= values.size())
            continue;

        const auto value = values[static_cast<size_t>(rule.controllingParameter)];
        const auto& offValues = rule.switchOffValues;
        if (std::find(offValues.begin(), offValues.end(), value) != offValues.end())
            return true;
    }
    return false;
}

bool EffectSectionDefinition::hasVisibilityController() const {
    // Both fields must be set; -1 marks an unset one, while 0 counts as set.
    return visibilitySectionIndex != -1 && visibilityParameterIndex != -1;
}

bool EffectSectionDefinition::hasSliderPopup() const {
    return sliderPopupType != -1 && sliderPopupArgument != -1;
}

const EffectSectionDefinition* EffectTypeDefinition::findSection(const std::string& sectionName) const {
    for (const auto& section : sections)
        if (section.name == sectionName)
            return &section;
    return nullptr;
}

int32_t EffectTypeDefinition::totalParameterCount() const {
    int32_t total = 0;
    for (const auto& section : sections)
        total += section.parameterCount;
    return total;
}

}  // namespace catalogue::effects
