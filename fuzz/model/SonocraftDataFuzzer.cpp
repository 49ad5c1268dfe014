// Untrusted preset data, as stored SonoCrafts and pedals hand it over. The
// first byte picks the product, the second its effect (its top bit: stretch
// the data to the layout's size, so the parser's full path is reached too),
// the rest is the data, so short and odd-sized blocks reach every layout. The data is loaded into
// the edited SonoCraft of a slot and parsed as a stored preset image; an
// image that parses must turn back into the same bytes, and the slot must
// write the same section values back.
#include "catalogue/products/ProductModelTable.h"
#include "conversion/ParsedSonocraftData.h"
#include "model/PresetImage.h"
#include "model/ProductStateList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static model::ProductStateList list;
    if (size < 2 || list.getStateCount() == 0)
        return 0;
    auto* state = list.getState(data[0] % list.getStateCount());
    auto* slot = state->getSlot(0);
    if (slot == nullptr || slot->effects.isEmpty())
        return 0;
    const juce::String effectName = slot->effects.getReference((data[1] & 0x7F) % slot->effects.size()).name;
    slot->selectEffect(effectName);
    const auto* definition = catalogue::products::findProductModel(static_cast<int>(state->productId));
    if (definition == nullptr)
        return 0;

    appdatabase::BE_Sonocraft record;
    record.productId = definition->cmsProductId;
    record.modelId = static_cast<int>(state->productId);
    record.sonocraftEffectName = effectName;
    std::vector<uint8_t> blob(data + 2, data + size);
    const int expected = conversion::ParsedSonocraftData(record).getExpectedSize();
    if ((data[1] & 0x80) != 0 && expected > 0 && !blob.empty())
        for (size_t i = blob.size(); i < static_cast<size_t>(expected); ++i)
            blob.push_back(blob[i % (size - 2)]);

    // Loading reports invalid targets but keeps every value it reads.
    slot->loadSonocraftData(blob.data(), blob.size());

    record.data.replaceAll(blob.data(), blob.size());
    const conversion::ParsedSonocraftData parsed(record);
    if (!parsed.isParsed())
        return 0;
    if (parsed.serialise() != blob)
        std::abort();

    device::ByteArray image;
    model::buildSonocraftData(*slot, 0, "", image);
    size_t sectionBytes = 0;
    for (const auto& values : parsed.sectionValues)
        sectionBytes += 4 * values.size();
    if (image.size() == blob.size() && std::memcmp(image.data() + 24, blob.data() + 24, sectionBytes) != 0)
        std::abort();
    return 0;
}
