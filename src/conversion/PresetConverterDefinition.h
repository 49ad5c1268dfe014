#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace conversion {

// One named edit of a parsed preset with its integer arguments. The origin and
// destination fields are set by step resolution from the converter the step
// belongs to.
struct PresetConversionStep {
    juce::String name;
    std::vector<int32_t> arguments;
    juce::String textArgument = "-1";  // "Use Alternative Converter": the id of the converter to run
    juce::String originEffectName;
    juce::String destinationEffectName;
    int32_t originProductId = -1;
    int32_t destinationProductId = -1;

    // Argument n, or false when the step has none at that position.
    bool argument(size_t n, int32_t& value) const;
};

// How presets of one product and effect type are rewritten into presets of
// another: an ordered list of steps.
struct PresetConverterDefinition {
    juce::String id;
    int32_t originProductId = 0;
    int32_t destinationProductId = 0;
    juce::String originEffectName;
    juce::String destinationEffectName;
    std::vector<PresetConversionStep> steps;

    // The flat list of steps to apply: "Use Alternative Converter" replaced by
    // the resolved steps of the converter it names, every other step carrying
    // the origin and destination of this converter.
    std::vector<PresetConversionStep> resolveSteps() const;
};

}  // namespace conversion
