#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <utility>

namespace model {

// A setting of the product-settings tab, fed from the pedal's status records.
struct StatusParameterModel {
    juce::String name;
    int32_t groupId = 0;     // id of the status record that carries it
    int32_t valueIndex = 0;  // position of its value in that record
    int32_t value = 0;
    juce::String controlType;  // "ON_OFF_SWITCH", "VIRTUAL_DIP_SWITCH", ...
    juce::String onText;
    juce::String offText;
};

// (on text, off text) of a status parameter by its exact name; two empty
// texts for a name without texts.
std::pair<juce::String, juce::String> getStatusParameterLabels(const juce::String& name);

}  // namespace model
