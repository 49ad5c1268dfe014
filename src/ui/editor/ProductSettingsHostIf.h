#pragma once

#include <juce_core/juce_core.h>

namespace ui::editor {

// What the product settings tab reads of the connected pedal and asks the
// application to do. The application model and controller implement it;
// tests give their own.
class ProductSettingsHostIf {
public:
    virtual ~ProductSettingsHostIf() = default;

    virtual bool isConnected() const = 0;
    // A product that describes its settings pages itself (connected id not 0).
    virtual bool isMultiEffectProductConnected() const = 0;

    // Raw switch values as the pedal reports them; 0 is the upper position.
    virtual int getBypassDipSwitch() const = 0;
    virtual int getKillDryDipSwitch() const = 0;

    // Status parameters of the current slot.
    virtual int getStatusParameterCount() const = 0;
    virtual juce::String getStatusParameterName(int i) const = 0;
    virtual bool isStatusParameterVirtualDipSwitch(int i) const = 0;
    virtual bool isStatusParameterOnOffSwitch(int i) const = 0;
    virtual juce::String getStatusParameterFirstCaption(int i) const = 0;
    virtual juce::String getStatusParameterSecondCaption(int i) const = 0;
    virtual bool isStatusParameterOn(int i) const = 0;

    // Below 1 while no pedal is plugged into the expression input.
    virtual int getExpressionPedalSense() const = 0;

    // The display names of the values "1" and "0"; false when the setting
    // does not have exactly those two values.
    virtual bool getOnOffSettingCaptions(const juce::String& group, const juce::String& key, juce::String& onCaption,
                                         juce::String& offCaption) const = 0;

    // Requests to the application.
    virtual void toggleStatusParameter(int index, const juce::String& name) = 0;
    virtual void sendSettingToConnectedProduct(const juce::String& group, const juce::String& key) = 0;
    virtual void showCalibrateExpressionPedalDialog() = 0;
};

}  // namespace ui::editor
