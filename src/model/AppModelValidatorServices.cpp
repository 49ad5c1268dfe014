/*
 * Forwards the validator's requests to the model and the usage log; the event type is ignored, and
 * events are dropped when there is no log.
 */
#include "model/AppModelValidatorServices.h"

namespace model {

juce::String AppModelValidatorServices::getProductName(int productId) const {
    return model.getProductStates().getProductName(productId);
}

void AppModelValidatorServices::addAnalyticsDimensions(juce::StringPairArray& parameters) const {
    model.getAnalyticsDimensions(parameters);
}

void AppModelValidatorServices::logEvent(const juce::String& eventName, const juce::StringPairArray& parameters, int) {
    if (usageLog != nullptr)
        usageLog->logEvent(eventName, parameters);
}

}  // namespace model
