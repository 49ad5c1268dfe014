#pragma once

#include "cloud/CloudAccountIf.h"
#include "model/AppModel.h"

namespace app {

// The account pages' view of the application model's account settings.
class AppAccountPreferences : public cloud::AccountPreferencesIf {
public:
    explicit AppAccountPreferences(model::AppModel& model) : appModel(model) {}

    bool getShouldSaveAccountCredentials() const override { return appModel.getShouldSaveAccountCredentials(); }
    void setShouldSaveAccountCredentials(bool shouldSave) override {
        appModel.setShouldSaveAccountCredentials(shouldSave);
    }
    juce::String getAccountCredentialsJson() const override { return appModel.getSavedCredentialsJson(); }
    juce::String getUserProfileImagePath() const override { return appModel.getUserProfileImagePath(); }

private:
    model::AppModel& appModel;
};

}  // namespace app
