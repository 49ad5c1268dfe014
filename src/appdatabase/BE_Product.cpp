/*
 * Builds a product from a content record and, as a side effect, stores the record's effect ids in
 * the process-wide ProductEffectIdsMap. The links to product type and select type stay null here;
 * only their ids are read.
 */
#include "appdatabase/BE_Product.h"

#include "appdatabase/ContentRecordText.h"
#include "appdatabase/ProductEffectIdsMap.h"

#include <cstdlib>

namespace appdatabase {

BE_Product::BE_Product(const juce::XmlElement& record)
    : BE_Base(record),
      cmsId(intField(record, "Id")),
      productTypeId(intField(record, "ProductType")),
      selectTypeId(intField(record, "SonocraftSelectType")),
      urlWebsite(textField(record, "WebsiteUrl")),
      urlImageProductListUpdate(textField(record, "ImageProductListUpdate")),
      urlImageProductPancakeListUpdate(textField(record, "ImageProductPancakeListUpdate")),
      canBeEdited(flagField(record, "CanBeEdited")),
      isMultiEffectVersionProduct(flagField(record, "IsMultieffectVersionProduct")) {
    std::vector<int> effectIds;
    // A container whose whole text is empty lists no effects, whatever empty elements it holds.
    const auto* effects = getChildElement(record, "a:Effects");
    // Each child contributes one id from its trimmed text, in record order, so children "3" and
    // "7" give {3, 7}.
    if (effects != nullptr && effects->getAllSubText().trim().isNotEmpty())
        for (const auto* child : effects->getChildIterator())
            effectIds.push_back(static_cast<int>(std::atol(child->getAllSubText().trim().toRawUTF8())));
    // This runs for an empty list too, so that building a product again drops the effects of its
    // earlier record.
    ProductEffectIdsMap::global().set(cmsId, std::move(effectIds));
}

}  // namespace appdatabase
