#pragma once

#include "appdatabase/BE_ProductType.h"
#include "appdatabase/BE_SelectType.h"

namespace appdatabase {

// A pedal model as the content service knows it. The content cache links the
// product type and select type after loading.
class BE_Product : public BE_Base {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<BE_Product>;

    BE_Product() = default;
    // Also replaces the product's entry of ProductEffectIdsMap with the
    // record's effect list (empty when the record has none).
    explicit BE_Product(const juce::XmlElement& record);

    int cmsId = 0;
    int productTypeId = 0;
    int selectTypeId = 0;
    BE_ProductType::Ptr productType;
    BE_SelectType::Ptr selectType;
    juce::String urlWebsite;
    juce::String urlImageProductListUpdate;
    juce::String urlImageProductPancakeListUpdate;
    juce::String locationImageProductListUpdate;
    juce::String locationImageProductPancakeListUpdate;
    bool canBeEdited = false;
    bool isMultiEffectVersionProduct = false;
};

}  // namespace appdatabase
