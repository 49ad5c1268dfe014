#include "appdatabase/request/GetSelectedProducts.h"

namespace appdatabase::request {

namespace {

enum Variant : size_t { kNothingSelected, kCreatorSelected, kEffectSelected };

}  // namespace

std::vector<std::string> GetSelectedProducts::variantTexts() {
    std::vector<std::string> texts = narrowedVariants(kSql, {kCreatorCondition, kEffectCondition});
    texts[kNothingSelected] = kAnyPresetSql;
    // A creator's products the same way, each product asking for one preset
    // of the creator on it: the user's own presets can be thousands.
    std::string creator = kAnyPresetSql;
    const std::string perProduct = "WHERE t.productId = p.cmsId AND ";
    creator.insert(creator.find(perProduct) + perProduct.size(), std::string(kCreatorCondition) + " AND ");
    texts[kCreatorSelected] = creator;
    return texts;
}

GetSelectedProducts::GetSelectedProducts(sqlite3* database) : QueryBase(database, variantTexts()) {}

bool GetSelectedProducts::execute(juce::Array<int>& result, const juce::String& creatorId, int effectId,
                                  const SonocraftFilter& filter) {
    if (creatorId.isNotEmpty())
        useVariant(kCreatorSelected);
    else if (effectId != kNoSelection)
        useVariant(kEffectSelected);
    else
        useVariant(kNothingSelected);
    result.clear();
    bindString(creatorId, 1);
    bindBool(creatorId.isEmpty(), 2);
    bindInt(effectId, 5);
    bindBool(effectId == kNoSelection, 6);
    bindFilter(filter);
    bindBool(filter.templatesOnly, 11);
    return forEachRow([&] { result.add(getInt(0)); });
}

}  // namespace appdatabase::request
