#pragma once

#include "framework/values/ValueDescriptor.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace catalogue::effects {

// One parameter of an effect section: the constant value description that the
// value formatter reads (raw range, step and offset, format, units, labels).
// The arrays of them are static and shared between sections and rows.
using EffectParameterDefinition = framework::values::ValueDescriptor;

// One switch-off rule: the dependents are off while the controlling parameter
// holds one of the switch-off values.
struct ParameterDependencyDefinition {
    int32_t controllingParameter = -1;
    std::vector<int32_t> dependentParameters;
    std::vector<int32_t> switchOffValues;
};

// One editor group of a section's parameters, in display order. The group's
// own parameter table is used only when all three table fields are set.
struct ParameterSubsectionDefinition {
    std::string name;
    int32_t tableFirstIndex = -1;
    int32_t tableParameterCount = 0;
    const EffectParameterDefinition* tableParameters = nullptr;
    std::vector<int32_t> parameterIndices;
};

// Control kind of one parameter in the editor: (parameter index, control type).
using ParameterControlType = std::pair<int32_t, int32_t>;

// One section of an effect type: its part of the preset data (the preset
// parameters) plus the device-state values exchanged beside them (the status
// parameters). Preset parameter i has index i, status parameter j has index
// parameterCount + j; rules, control types and groups use that numbering.
struct EffectSectionDefinition {
    std::string name;
    int32_t index = 0;
    int32_t parameterCount = 0;
    const EffectParameterDefinition* parameters = nullptr;
    int32_t statusParameterCount = 0;
    const EffectParameterDefinition* statusParameters = nullptr;
    std::vector<ParameterDependencyDefinition> dependencies;
    int32_t visibilitySectionIndex = -1;
    int32_t visibilityParameterIndex = -1;
    std::vector<ParameterControlType> controlTypes;
    std::vector<ParameterSubsectionDefinition> subsections;
    int32_t sliderPopupType = -1;
    int32_t sliderPopupArgument = -1;

    // The preset or status parameter with that index; null outside both tables.
    const EffectParameterDefinition* parameterAt(int32_t parameterIndex) const;

    // Control type of a parameter: the first pair naming it, else 0.
    int32_t controlTypeOf(int32_t parameterIndex) const;

    // True when some rule lists the parameter and the rule's controlling
    // parameter currently holds one of its switch-off values. `values` holds
    // the preset values then the status values of the section; a controlling
    // index outside it switches nothing off.
    bool isSwitchedOff(int32_t parameterIndex, const std::vector<int32_t>& values) const;

    bool hasVisibilityController() const;
    bool hasSliderPopup() const;
};

// One row of the effect-type catalogue.
struct EffectTypeDefinition {
    std::string fullName;
    std::string shortName;
    std::string typeName;
    int32_t effectTypeId = 0;
    std::vector<EffectSectionDefinition> sections;
    uint32_t colour = 0;
    uint32_t secondColour = 0;

    // The first section with that exact name; null when none.
    const EffectSectionDefinition* findSection(const std::string& sectionName) const;
    // Sum of the preset parameter counts of all sections.
    int32_t totalParameterCount() const;
};

}  // namespace catalogue::effects
