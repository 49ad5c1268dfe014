#pragma once

#include "developer/DeveloperServicesIf.h"
#include "model/AppModel.h"

namespace developer {

// The database tabs' services over the application model.
class AppModelDeveloperServices : public DeveloperServicesIf {
public:
    explicit AppModelDeveloperServices(model::AppModel& appModel) : model(appModel) {}

    bool encryptDatabase() override;
    bool decryptDatabase() override;
    juce::Array<int> getExportProductChoices() const override { return model.getExportProductChoices(); }
    juce::String getProductName(int productId) const override;
    juce::String getProductBetaKey(int productId) const override { return model.getProductBetaKey(productId); }
    bool rebuildContent() override { return model.deleteAllContent(); }
    bool downloadBetaContent(const juce::String& key) override { return model.downloadContentWithBetaKey(key); }
    bool exportReleaseContentTo(const juce::File& folder) override;

private:
    model::AppModel& model;
};

}  // namespace developer
