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

BE_Sonocraft::Ptr convertSonocraft(int destinationProductId, int destinationContentProductId,
                                   const juce::String& destinationEffectName, const BE_Sonocraft::Ptr& sonocraft) {
    const std::string destinationEffect = destinationEffectName.toStdString();
    if (ce::findEffectType(destinationEffect) == nullptr || sonocraft == nullptr ||
        !ce::productSupportsEffectType(destinationProductId, destinationEffect) || presetConverterTable().empty())
        return nullptr;

    const PresetConverterDefinition* chosen = nullptr;
    for (const auto& converter : presetConverterTable())
        if (converter.originProductId == sonocraft->modelId && converter.destinationProductId == destinationProductId &&
            converter.originEffectName == sonocraft->sonocraftEffectName &&
            converter.destinationEffectName == destinationEffectName) {
            chosen = &converter;
            break;
        }
    if (chosen == nullptr)
        return nullptr;

    ParsedSonocraftData parsed(*sonocraft);
    for (const auto& step : chosen->resolveSteps()) {
        StepContext context{parsed, step, ce::findEffectType(step.originEffectName.toStdString()),
                            ce::findEffectType(step.destinationEffectName.toStdString())};
        const bool known = step.name == juce::String(framework::datamodel::kUseAlternativeConverterStep) ||
                           applyConversionStep(context);
        if (!known)
            return nullptr;
    }

    fitToDestination(parsed, destinationProductId, destinationEffect);
    const auto bytes = parsed.serialise();
    BE_Sonocraft::Ptr converted = new BE_Sonocraft(*sonocraft);
    converted->modelId = destinationProductId;
    converted->productId = destinationContentProductId;
    converted->sonocraftEffectName = destinationEffectName;
    converted->data = juce::MemoryBlock(bytes.data(), bytes.size());
    return converted;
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
                convertSonocraft(converter.destinationProductId, ce::getCmsProductId(converter.destinationProductId),
                                 converter.destinationEffectName, sonocraft);
            SonocraftValidator validator(validatorServices);
            if (converted == nullptr || !validator.validateAndReport(*converted, true)) {
                anyFailure = true;
                break;
            }
            result = true;
        }
    }
    return result && !anyFailure;
}

}  // namespace conversion::PresetConverter
