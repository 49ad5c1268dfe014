#pragma once

// Editor data that several effect-type rows share: the switch-off rules,
// control types and groups of sections built on the same parameter layout,
// and the builder of a section from its static parameter arrays.

#include "catalogue/effects/EffectTypeDefinition.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace catalogue::effects::editor {

// A section with preset parameters only (an array of them, built-in or std::array).
template <typename Parameters>
EffectSectionDefinition section(const char* name, int32_t index, const Parameters& parameters) {
    EffectSectionDefinition result;
    result.name = name;
    result.index = index;
    result.parameterCount = static_cast<int32_t>(std::size(parameters));
    result.parameters = std::data(parameters);
    return result;
}

// A section with preset and status parameters.
template <typename Parameters, typename StatusParameters>
EffectSectionDefinition section(const char* name, int32_t index, const Parameters& parameters,
                                const StatusParameters& statusParameters) {
    auto result = section(name, index, parameters);
    result.statusParameterCount = static_cast<int32_t>(std::size(statusParameters));
    result.statusParameters = std::data(statusParameters);
    return result;
}

// The indices first .. last.
std::vector<int32_t> indexRange(int32_t first, int32_t last);

// Layout of the delay sections with 27 parameters.
std::vector<ParameterDependencyDefinition> delayRules();
std::vector<ParameterControlType> delayControlTypes();
std::vector<ParameterControlType> tapeDelayControlTypes();

// Second-generation delay effects: router, delay, tape delay, modulation and
// octaver, every section following the enable switches of the delay sections.
std::vector<EffectSectionDefinition> delaySectionSet(EffectSectionDefinition router, EffectSectionDefinition delay,
                                                     EffectSectionDefinition tape, EffectSectionDefinition modulation,
                                                     EffectSectionDefinition octaver);

// Layout of the modulation sections (all modulation, chorus, vibrato and flanger sections).
std::vector<ParameterDependencyDefinition> modulationRules();
std::vector<ParameterControlType> modulationControlTypes();

// Layout of the octaver sections with 11 parameters.
std::vector<ParameterDependencyDefinition> octaverRules();
std::vector<ParameterControlType> octaverControlTypes();

// Layout of the octaver sections with 64 parameters (filter bank and eight equaliser blocks).
std::vector<ParameterDependencyDefinition> octaverBankRules();
std::vector<ParameterControlType> octaverBankControlTypes();
std::vector<ParameterSubsectionDefinition> octaverBankGroups();

// Layout of the reverb sections of 21 (first generation) and 20 parameters:
// modulation and dynamics controls only while they are switched on.
std::vector<ParameterDependencyDefinition> oldReverbRules();
std::vector<ParameterControlType> oldReverbControlTypes();
std::vector<ParameterDependencyDefinition> newReverbRules();
std::vector<ParameterControlType> newReverbControlTypes();

// Layout of the dynamics sections (one array for compressor and noise gate).
std::vector<ParameterSubsectionDefinition> compressorGroups();
std::vector<ParameterSubsectionDefinition> noiseGateGroups();

// Layout of the tremolo, pitch shifter and sustainer sections.
std::vector<ParameterDependencyDefinition> tremoloRules();
std::vector<ParameterControlType> tremoloControlTypes();
std::vector<ParameterSubsectionDefinition> tremoloGroups();
std::vector<ParameterDependencyDefinition> pitchShifterRules();
std::vector<ParameterControlType> pitchShifterControlTypes(bool withEnableSwitch);
std::vector<ParameterSubsectionDefinition> pitchShifterGroups();
std::vector<ParameterDependencyDefinition> sustainerRules();
std::vector<ParameterControlType> sustainerControlTypes();

// Slider pop-ups.
void setTremoloSliderPopup(EffectSectionDefinition& section);
void setDynamicsSliderPopup(EffectSectionDefinition& section);

}  // namespace catalogue::effects::editor
