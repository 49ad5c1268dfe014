#pragma once

#include "cloud/CloudAccountIf.h"
#include "model/AppModel.h"

namespace app {

// The account pages' view of the application model's account settings.
class AppAccountPreferences : public cloud::AccountPreferencesIf {
public:
    AppAccountPreferences(model::AppModel& model, const cloud::CloudAccountIf& cloudAccount)
        : appModel(model), account(cloudAccount) {}

    bool getShouldSaveAccountCredentials() const override { return appModel.getShouldSaveAccountCredentials(); }
    // "Stay logged in" switched on while signed in keeps the session now, as
    // a log-in with the switch on does; switched off, the kept one goes.
    void setShouldSaveAccountCredentials(bool shouldSave) override {
        appModel.setShouldSaveAccountCredentials(shouldSave);
        if (!shouldSave)
            appModel.forgetAccount();
        else if (account.isLoggedIn())
            appModel.keepAccountSession(account.getLoginName(), account.getSessionToken());
        appModel.saveSettingsIfNeeded();
    }
    juce::String getAccountCredentialsJson() const override { return appModel.getSavedCredentialsJson(); }
    juce::String getUserProfileImagePath() const override { return appModel.getUserProfileImagePath(); }

private:
    model::AppModel& appModel;
    const cloud::CloudAccountIf& account;
};

}  // namespace app
