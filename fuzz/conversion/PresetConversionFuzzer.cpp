// Random preset data for the validator and the converter: the first bytes
// choose the product and the effect name, the rest is the preset blob.
#include "catalogue/effects/ModelRegistry.h"
#include "catalogue/products/ProductModelTable.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/PresetConverter.h"
#include "conversion/PresetConverterTable.h"
#include "conversion/SonocraftValidator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const auto& models = catalogue::products::productModelTable();
    const auto& model = models[data[0] % models.size()];

    appdatabase::BE_Sonocraft::Ptr presetPointer = new appdatabase::BE_Sonocraft();
    auto& preset = *presetPointer;
    preset.id = "fuzz";
    preset.productId = model.cmsProductId;
    preset.modelId = model.productId;
    preset.effectId = model.cmsEffectIds.empty() ? 0 : model.cmsEffectIds.front();
    if (!model.effectTypeNames.empty())
        preset.sonocraftEffectName = model.effectTypeNames[data[1] % model.effectTypeNames.size()];
    if ((data[1] & 0x80) != 0) {
        preset.artist = new appdatabase::BE_Artist();
        preset.artist->canBeEdited = true;
    }
    preset.data.append(data + 2, size - 2);
    // Half the inputs get the length the layout asks for, so the values themselves are exercised.
    if ((data[1] & 0x40) != 0)
        if (const int expected = conversion::ParsedSonocraftData(preset).getExpectedSize(); expected > 0)
            preset.data.setSize(static_cast<size_t>(expected), true);

    conversion::SonocraftValidator validator;
    const bool valid = validator.validateAndReport(preset, true);
    validator.writeReport("fuzz");

    const conversion::ParsedSonocraftData parsed(preset);
    if (parsed.isParsed() && parsed.serialise().size() != preset.data.getSize())
        __builtin_trap();

    for (const auto& converter : conversion::presetConverterTable())
        if (converter.originProductId == preset.modelId && converter.originEffectName == preset.sonocraftEffectName)
            if (const auto converted = conversion::PresetConverter::convertSonocraft(
                    converter.destinationProductId, catalogue::effects::getCmsProductId(converter.destinationProductId),
                    converter.destinationEffectName, presetPointer)) {
                // A valid preset converts into the destination's layout; the validator refuses it only for a
                // modifier slot on a section the destination switches off (a delay that was off in the older one).
                const bool accepted = validator.validateSonocraft(*converted, true);
                if (valid && (!conversion::ParsedSonocraftData(*converted).isParsed() ||
                              (!accepted && validator.getIssues().getLast().message !=
                                                appdatabase::ValidationIssue::kModifierOnHiddenEffect)))
                    __builtin_trap();
            }
    return 0;
}
