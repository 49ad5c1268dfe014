// Random preset data for the validator: the first bytes choose the product
// and the effect name, the rest is the preset blob.
#include "catalogue/products/ProductModelTable.h"
#include "conversion/ParsedSonocraftData.h"
#include "conversion/SonocraftValidator.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const auto& models = catalogue::products::productModelTable();
    // The modulo keeps the index inside the table for every byte value.
    const auto& model = models[data[0] % models.size()];

    appdatabase::BE_Sonocraft preset;
    preset.id = "fuzz";
    preset.productId = model.cmsProductId;
    preset.modelId = model.productId;
    preset.effectId = model.cmsEffectIds.empty() ? 0 : model.cmsEffectIds.front();
    // An empty name list would make the modulo divide by zero, so the name then stays unset.
    if (!model.effectTypeNames.empty())
        preset.sonocraftEffectName = model.effectTypeNames[data[1] % model.effectTypeNames.size()];
    // The same byte also chose the name: with five names, 0x83 (131) picks index 1 and adds an
    // editable artist.
    if ((data[1] & 0x80) != 0) {
        preset.artist = new appdatabase::BE_Artist();
        preset.artist->canBeEdited = true;
    }
    // A two-byte input leaves the blob empty.
    preset.data.append(data + 2, size - 2);

    conversion::SonocraftValidator validator;
    // Either verdict is acceptable here, so the result is ignored.
    validator.validateAndReport(preset, true);
    validator.writeReport("fuzz");

    const conversion::ParsedSonocraftData parsed(preset);
    // Data that parses must serialise to its original length; the contents are not compared.
    if (parsed.isParsed() && parsed.serialise().size() != preset.data.getSize())
        __builtin_trap();
    return 0;
}
