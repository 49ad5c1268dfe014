#pragma once

#include "model/ParameterValue.h"

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace model {

using ParameterDependency = catalogue::effects::ParameterDependencyDefinition;
using catalogue::effects::EffectSectionDefinition;

struct SubsectionParameter {
    juce::String name;
    int32_t index = 0;
};

// An editor group of a section's parameters.
struct ParameterSubsection {
    juce::String name;
    juce::Array<SubsectionParameter> parameters;
};

// One section of an effect in a slot: its values with their definitions and
// the editor data copied from the effect-type catalogue.
struct EffectSectionModel {
    EffectSectionModel() = default;
    // `productMask` (may be null) says which parameters the product exposes.
    EffectSectionModel(const EffectSectionDefinition& definition, const std::vector<bool>* productMask);

    int32_t parameterCount = 0;
    juce::Array<ParameterValue> parameters;
    int32_t secondaryCount = 0;
    juce::Array<ParameterValue> secondaryParameters;
    juce::String name;
    uint8_t sectionIndex = 0;
    const EffectParameterDefinition* parameterDefinitions = nullptr;
    const EffectParameterDefinition* secondaryDefinitions = nullptr;
    const std::vector<bool>* productMask = nullptr;
    juce::Array<ParameterSubsection> subsections;
    std::vector<ParameterDependency> dependencies;
    bool hasLinkedParameter = false;
    int32_t linkedParameter = -1;
    std::vector<std::pair<int32_t, int32_t>> parameterPairs;
    int32_t switchSection = -1;
    int32_t switchParameter = -1;

    // Position p: the parameters, then the second-table entries; null otherwise.
    ParameterValue* getEntry(int p) { return findEntry(parameters, secondaryParameters, p); }
    const ParameterValue* getEntry(int p) const { return const_cast<EffectSectionModel*>(this)->getEntry(p); }

    juce::String getSubsectionName(int n) const;
    std::pair<int32_t, int32_t> getSwitch() const { return {switchSection, switchParameter}; }
    void setSwitch(int32_t section, int32_t parameter) {
        switchSection = section;
        switchParameter = parameter;
    }
};

}  // namespace model
