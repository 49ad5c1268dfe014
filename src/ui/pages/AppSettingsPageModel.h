/*
 * Adapts the application model to the interface the settings page reads. Each query is forwarded
 * to the model when it is asked and nothing is cached here, so the page sees the model's present
 * answer and must ask again to notice a change. Writes go the other way through
 * setSettingsPageSetting, and links leave through the opener given at construction.
 */
#pragma once

#include "model/AppModel.h"
#include "ui/pages/SettingsPageModelIf.h"

#include <functional>
#include <utility>

namespace ui {

// The settings page's view of the application model.
class AppSettingsPageModel : public SettingsPageModelIf {
public:
    // `opener` opens a link's address as the application's other links are opened.
    AppSettingsPageModel(model::AppModel& model, std::function<void(const juce::URL&)> opener)
        : model(model), opener(std::move(opener)) {}

    bool isConnected() const override { return model.isConnected(); }
    juce::String getSerialNumber() const override { return model.getSerialNumberIfConnected(); }
    juce::String getDeviceBuildText() const override { return model.getFirmwareVersionForDisplay(); }
    bool connectedProductUsesCommandProtocol() const override { return model.connectedProductUsesCommandProtocol(); }
    std::array<uint32_t, 4> getDeviceVersionNumbers() const override { return model.getDeviceVersionNumbers(); }

    juce::String getApplicationVersionString() const override {
        return model.getVersion().getApplicationVersionString();
    }
    juce::String getVersionCheckText() const override { return model.getVersionCheckText(); }
    juce::String makeBuildIdentifier() const override { return model.getVersion().makeBuildIdentifier(); }
    juce::String getOfflineModeText() const override { return model.getOfflineModeText(); }
    bool isPublicBuild() const override { return model.getVersion().isPublicBuild(); }

    juce::String getSettingsPageSettingsText() const override { return model.getSettingsPageSettingsText(); }
    // The page hands over just the value; the key is fixed here, so the two filters cannot be
    // stored under each other's name.
    void setInstrumentFilter(const juce::String& value) override {
        model.setSettingsPageSetting(settings::AppSettings::kInstrumentFilter, value);
    }
    void setBrowseFilter(const juce::String& value) override {
        model.setSettingsPageSetting(settings::AppSettings::kBrowseFilter, value);
    }

    juce::String getLatestVersionUrl() const override { return model.getLatestVersionUrl(); }
    juce::String getPrivacyPolicyAddress() const override { return model.getPrivacyPolicyAddress(); }
    // Calling an empty std::function throws std::bad_function_call, so without an opener the
    // request is silently dropped.
    void openAddress(const juce::URL& address) override {
        if (opener)
            opener(address);
    }

private:
    // Held by reference, not owned: the model must outlive this object.
    model::AppModel& model;
    std::function<void(const juce::URL&)> opener;
};

}  // namespace ui
