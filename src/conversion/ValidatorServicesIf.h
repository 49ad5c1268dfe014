#pragma once

#include <juce_core/juce_core.h>

namespace conversion {

// What the preset validator needs of the application above it: the product
// names of the product states and the usage analytics. The application model
// implements it; without one, names stay empty and no event is sent.
class ValidatorServicesIf {
public:
    virtual ~ValidatorServicesIf() = default;

    // The name of the product state with that product id; empty when none.
    virtual juce::String getProductName(int productId) const = 0;

    // Adds the custom dimensions "cd1" to "cd11" of the current model state.
    virtual void addAnalyticsDimensions(juce::StringPairArray& parameters) const = 0;

    // Hands one usage event to the analytics destinations.
    virtual void logEvent(const juce::String& eventName, const juce::StringPairArray& parameters, int eventType) = 0;
};

}  // namespace conversion
