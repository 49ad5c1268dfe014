/*
 * Walks the supported products in the catalogue's order and gathers their effect ids; a product
 * without a model is skipped, and a shared id keeps its first place.
 */
#include "appdatabase/storage/ProductModelLookup.h"

#include "catalogue/products/CatalogueLookups.h"
#include "catalogue/products/ProductModelTable.h"

namespace appdatabase {

juce::Array<int> ProductModelLookup::getSupportedContentEffectIds() {
    juce::Array<int> ids;
    for (const auto productId : catalogue::products::getSupportedProductIds())
        if (const auto* model = catalogue::products::findProductModel(productId))
            for (const auto effectId : model->cmsEffectIds)
                ids.addIfNotAlreadyThere(effectId);
    return ids;
}

}  // namespace appdatabase
