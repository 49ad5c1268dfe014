#pragma once

#include "model/EffectSectionModel.h"

#include <juce_core/juce_core.h>

namespace model {

// One effect type a slot can run, with its sections as the product exposes
// them. A name the effect-type catalogue does not know gives no sections.
struct EffectModel {
    EffectModel() = default;
    EffectModel(const juce::String& effectName, int32_t productId);

    juce::String name;
    juce::Array<EffectSectionModel> sections;
};

}  // namespace model
