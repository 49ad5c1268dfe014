#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The product-model catalogue as the storage reads it.
class ProductModelLookup {
public:
    // The content effect ids that the supported pedal products declare,
    // without repeats, in order of first appearance.
    static juce::Array<int> getSupportedContentEffectIds();
};

}  // namespace appdatabase
