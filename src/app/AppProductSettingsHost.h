#pragma once

#include "ui/editor/ProductSettingsHostIf.h"

namespace app {

class ApplicationCore;

// The product settings tab over the application: the pedal's switches and
// status parameters from the core's model, requests through the core's
// controller and bus, the calibration dialog through its command.
// Message thread only.
class AppProductSettingsHost : public ui::editor::ProductSettingsHostIf {
public:
    explicit AppProductSettingsHost(ApplicationCore& core) : core(core) {}

    bool isConnected() const override;
    bool isMultiEffectProductConnected() const override;
    int getBypassDipSwitch() const override;
    int getKillDryDipSwitch() const override;
    int getStatusParameterCount() const override;
    juce::String getStatusParameterName(int i) const override;
    bool isStatusParameterVirtualDipSwitch(int i) const override;
    bool isStatusParameterOnOffSwitch(int i) const override;
    juce::String getStatusParameterFirstCaption(int i) const override;
    juce::String getStatusParameterSecondCaption(int i) const override;
    bool isStatusParameterOn(int i) const override;
    int getExpressionPedalSense() const override;
    bool getOnOffSettingCaptions(const juce::String& group, const juce::String& key, juce::String& onCaption,
                                 juce::String& offCaption) const override;
    void toggleStatusParameter(int index, const juce::String& name) override;
    void sendSettingToConnectedProduct(const juce::String& group, const juce::String& key) override;
    void showCalibrateExpressionPedalDialog() override;

private:
    ApplicationCore& core;
};

}  // namespace app
