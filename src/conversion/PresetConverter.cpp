#include "conversion/PresetConverter.h"

#include "catalogue/effects/EffectTypeTable.h"
#include "catalogue/effects/ModelRegistry.h"
#include "conversion/ConversionStepContext.h"
#include "conversion/DestinationFit.h"
#include "conversion/PresetConverterTable.h"
#include "framework/datamodel/constants/SharedConstants.h"

namespace conversion::PresetConverter {

namespace ce = catalogue::effects;
using appdatabase::BE_Sonocraft;

namespace {

bool sameConverter(const PresetConversionStep& a, const PresetConversionStep& b) {
    return a.originEffectName == b.originEffectName && a.destinationEffectName == b.destinationEffectName &&
           a.originProductId == b.originProductId && a.destinationProductId == b.destinationProductId;
}

}  // namespace

ConversionResult convert(int destinationProductId, int destinationContentProductId,
                         const juce::String& destinationEffectName, const BE_Sonocraft::Ptr& sonocraft) {
    const std::string destinationEffect = destinationEffectName.toStdString();
    if (ce::findEffectType(destinationEffect) == nullptr || sonocraft == nullptr ||
        !ce::productSupportsEffectType(destinationProductId, destinationEffect) || presetConverterTable().empty())
        return {};

    const PresetConverterDefinition* chosen = nullptr;
    for (const auto& converter : presetConverterTable())
        if (converter.originProductId == sonocraft->modelId && converter.destinationProductId == destinationProductId &&
            converter.originEffectName == sonocraft->sonocraftEffectName &&
            converter.destinationEffectName == destinationEffectName) {
            chosen = &converter;
            break;
        }
    if (chosen == nullptr)
        return {};

    ParsedSonocraftData parsed(*sonocraft);
    // Until a step or a converter's end moves them, the parsed sections follow the preset's own lists.
    SectionLayouts layouts;
    if (const auto* own = ce::findEffectType(sonocraft->sonocraftEffectName.toStdString());
        own != nullptr && parsed.isParsed())
        for (size_t n = 0; n < parsed.sectionValues.size() && n < own->sections.size(); ++n)
            layouts.push_back(&own->sections[n]);

    ConversionResult result;
    const auto steps = chosen->resolveSteps();
    for (size_t n = 0; n < steps.size(); ++n) {
        const auto& step = steps[n];
        const auto* destination = ce::findEffectType(step.destinationEffectName.toStdString());
        StepContext context{parsed,      step,     ce::findEffectType(step.originEffectName.toStdString()),
                            destination, &layouts, &result.adjustments};
        const bool known = step.name == juce::String(framework::datamodel::kUseAlternativeConverterStep) ||
                           applyConversionStep(context);
        if (!known)
            return {};
        // At the end of each converter's steps every section takes its destination's parameter list.
        const bool lastOfConverter = n + 1 == steps.size() || !sameConverter(step, steps[n + 1]);
        if (lastOfConverter && destination != nullptr &&
            !carryIntoDestination(parsed, layouts, *destination, step.destinationProductId, result.adjustments))
            return {};
    }

    fitToDestination(parsed, destinationProductId, destinationEffect, result.adjustments);
    const auto bytes = parsed.serialise();
    BE_Sonocraft::Ptr converted = new BE_Sonocraft(*sonocraft);
    converted->modelId = destinationProductId;
    converted->productId = destinationContentProductId;
    converted->sonocraftEffectName = destinationEffectName;
    converted->data = juce::MemoryBlock(bytes.data(), bytes.size());
    result.sonocraft = converted;
    return result;
}

BE_Sonocraft::Ptr convertSonocraft(int destinationProductId, int destinationContentProductId,
                                   const juce::String& destinationEffectName, const BE_Sonocraft::Ptr& sonocraft) {
    return convert(destinationProductId, destinationContentProductId, destinationEffectName, sonocraft).sonocraft;
}

bool convertAllSonocrafts(appdatabase::SonocraftList sonocrafts, const SonocraftValidator::Services& validatorServices,
                          const std::function<bool()>& shouldStop) {
    bool result = false;
    bool anyFailure = false;
    for (const auto& converter : presetConverterTable()) {
        for (const auto& sonocraft : sonocrafts) {
            if (shouldStop && shouldStop())
                return false;
            if (sonocraft->modelId != converter.originProductId ||
                sonocraft->sonocraftEffectName != converter.originEffectName)
                continue;
            if (!ce::productSupportsEffectType(converter.destinationProductId,
                                               converter.destinationEffectName.toStdString()))
                continue;

            const auto converted =
                convert(converter.destinationProductId, ce::getCmsProductId(converter.destinationProductId),
                        converter.destinationEffectName, sonocraft);
            SonocraftValidator validator(validatorServices);
            if (converted.sonocraft == nullptr || !validator.validateAndReport(*converted.sonocraft, true) ||
                !converted.adjustments.empty()) {
                anyFailure = true;
                break;
            }
            result = true;
        }
    }
    return result && !anyFailure;
}

}  // namespace conversion::PresetConverter
