#pragma once

#include "analytics/UsageLogIf.h"
#include "conversion/ValidatorServicesIf.h"
#include "model/AppModel.h"

namespace model {

// The preset validator's product names and usage events over the application
// model: names from the product states, dimensions from the model's current
// state, events to the application's usage log (none without one).
class AppModelValidatorServices : public conversion::ValidatorServicesIf {
public:
    AppModelValidatorServices(AppModel& model, analytics::UsageLogIf* usageLog) : model(model), usageLog(usageLog) {}

    juce::String getProductName(int productId) const override;
    void addAnalyticsDimensions(juce::StringPairArray& parameters) const override;
    void logEvent(const juce::String& eventName, const juce::StringPairArray& parameters, int eventType) override;

private:
    AppModel& model;
    analytics::UsageLogIf* usageLog;
};

}  // namespace model
