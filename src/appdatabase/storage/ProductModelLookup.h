#pragma once

#include "catalogue/products/ProductModelDefinition.h"

#include <juce_core/juce_core.h>

namespace appdatabase {

// The product-model catalogue as the storage reads it.
class ProductModelLookup {
public:
    // The last catalogue row of that pedal product id; null when there is none.
    static const catalogue::products::ProductModelDefinition* findLastProductModel(int pedalProductId);

    // The content effect ids that the supported pedal products declare,
    // without repeats, in order of first appearance.
    static juce::Array<int> getSupportedContentEffectIds();
};

}  // namespace appdatabase
