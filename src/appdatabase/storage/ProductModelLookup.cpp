#include "appdatabase/storage/ProductModelLookup.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"

namespace appdatabase {

const catalogue::products::ProductModelDefinition* ProductModelLookup::findLastProductModel(int pedalProductId) {
    const auto& table = catalogue::products::productModelTable();
    for (auto row = table.rbegin(); row != table.rend(); ++row)
        if (row->productId == pedalProductId)
            return &*row;
    return nullptr;
}

juce::Array<int> ProductModelLookup::getSupportedContentEffectIds() {
    juce::Array<int> ids;
    for (const auto productId : catalogue::products::getSupportedProductIds())
        if (const auto* model = findLastProductModel(productId))
            for (const auto effectId : model->cmsEffectIds)
                ids.addIfNotAlreadyThere(effectId);
    return ids;
}

}  // namespace appdatabase
