/*
 * Turns a converter's step list into the flat list that is applied. References to other converters
 * are expanded in place, and the remaining steps are stamped with origin and destination, so a
 * step can be run without its converter at hand.
 */
#include "conversion/PresetConverterDefinition.h"

#include "conversion/PresetConverterTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

namespace conversion {

bool PresetConversionStep::argument(size_t n, int32_t& value) const {
    if (n >= arguments.size())
        return false;
    // The output is written only on success; a caller's default survives a missing argument.
    value = arguments[n];
    return true;
}

std::vector<PresetConversionStep> PresetConverterDefinition::resolveSteps() const {
    std::vector<PresetConversionStep> resolved;
    for (const auto& step : steps) {
        if (step.name == juce::String(framework::datamodel::kUseAlternativeConverterStep)) {
            // The table holds no cycle: a converter named here names no other.
            for (const auto& converter : presetConverterTable())
                if (converter.id == step.textArgument) {
                    // The inner steps keep the origin and destination of their own converter.
                    const auto inner = converter.resolveSteps();
                    resolved.insert(resolved.end(), inner.begin(), inner.end());
                    break;
                }
            continue;
        }
        auto copy = step;
        copy.originEffectName = originEffectName;
        copy.originProductId = originProductId;
        copy.destinationProductId = destinationProductId;
        // A text argument of "-1" means none, so the converter's own id is looked up.
        copy.destinationEffectName =
            getConverterDestinationEffectName(step.textArgument != "-1" ? step.textArgument : id);
        resolved.push_back(std::move(copy));
    }
    return resolved;
}

}  // namespace conversion
