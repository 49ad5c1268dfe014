/*
 * Picks one of six prepared statements by creator, effect and templates flag, binds the selection
 * and filter, and collects product ids.
 */
#include "appdatabase/request/GetSelectedProducts.h"

namespace appdatabase::request {

namespace {

// These values index the list built by variantTexts, so both must keep the same order.
enum ProductsVariant : size_t {
    kAllProducts,
    kProductsOfCreator,
    kProductsOfEffect,
    kAllProductsOfTemplates,
    kProductsOfCreatorAndMore,
    kProductsOfCreatorsTemplates
};

}  // namespace

std::vector<std::string> GetSelectedProducts::variantTexts() {
    std::vector<std::string> texts = narrowedVariants(kSql, {kCreatorCondition, kEffectCondition});
    // With an effect as well, a creator's products are asked the same way,
    // each product for one preset of the creator on it.
    std::string creator = kAnyPresetSql;
    // Must match kAnyPresetSql character for character, trailing space included, because the
    // insertion point is computed from it.
    const std::string perProduct = "WHERE t.productId = p.cmsId AND ";
    creator.insert(creator.find(perProduct) + perProduct.size(), std::string(kCreatorCondition) + " AND ");
    texts[kAllProducts] = kNothingSelectedSql;
    texts[kProductsOfCreator] = kCreatorSelectedSql;
    // The three appended texts take the indexes 3, 4 and 5, in the order of the enum.
    texts.push_back(kAnyPresetSql);
    texts.push_back(creator);
    texts.push_back(kCreatorsTemplatesSql);
    return texts;
}

GetSelectedProducts::GetSelectedProducts(sqlite3* database) : QueryBase(database, variantTexts()) {}

bool GetSelectedProducts::execute(juce::Array<int>& result, const juce::String& creatorId, int effectId,
                                  const SonocraftFilter& filter) {
    // Tested first, so it also covers a selected effect, which that statement applies through ?5
    // and ?6. Otherwise a creator with an effect needs the preset query, since the counts used by
    // kProductsOfCreator are not filtered by effect.
    if (creatorId.isNotEmpty() && filter.templatesOnly)
        useVariant(kProductsOfCreatorsTemplates);
    else if (creatorId.isNotEmpty())
        useVariant(effectId != kNoSelection ? kProductsOfCreatorAndMore : kProductsOfCreator);
    else if (effectId != kNoSelection)
        useVariant(kProductsOfEffect);
    else
        useVariant(filter.templatesOnly ? kAllProductsOfTemplates : kAllProducts);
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
