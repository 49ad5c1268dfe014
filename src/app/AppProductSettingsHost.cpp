/*
 * Answers the product settings tab from the state the core's model holds and turns the tab's
 * requests into actions of the core. Reads go to the model at each call and nothing is cached
 * here, so an answer is as fresh as the last device event the core has handled. Changes leave by
 * three ways: a message handled in place, a call on the controller, and an application command.
 */
#include "app/AppProductSettingsHost.h"

#include "app/AppCommands.h"
#include "app/ApplicationCore.h"
#include "ui/pages/ApplicationCommandManager.h"
#include "ui/pages/ToggleStatusParameterMessage.h"

namespace app {

bool AppProductSettingsHost::isConnected() const {
    return core.getModel().isConnected();
}

// The connection is tested first, so the model is asked about the connected product only while
// there is one.
bool AppProductSettingsHost::isMultiEffectProductConnected() const {
    return isConnected() && core.getModel().isConnectedProductMultiEffect();
}

// Both dip switch values are stored together when the core handles a DipSwitchValuesMessage; entry
// 0 is read as bypass and entry 1 as kill dry.
int AppProductSettingsHost::getBypassDipSwitch() const {
    return core.getModel().getSwitchState().getDipSwitchValues()[0];
}

int AppProductSettingsHost::getKillDryDipSwitch() const {
    return core.getModel().getSwitchState().getDipSwitchValues()[1];
}

int AppProductSettingsHost::getStatusParameterCount() const {
    return core.getModel().getProductStates().getStatusParameterCount();
}

juce::String AppProductSettingsHost::getStatusParameterName(int i) const {
    return core.getModel().getProductStates().getStatusParameterName(i);
}

bool AppProductSettingsHost::isStatusParameterVirtualDipSwitch(int i) const {
    return core.getModel().getProductStates().isStatusParameterVirtualDipSwitch(i);
}

bool AppProductSettingsHost::isStatusParameterOnOffSwitch(int i) const {
    return core.getModel().getProductStates().isStatusParameterOnOffSwitch(i);
}

// The first caption belongs to the on state and the second to the off state.
juce::String AppProductSettingsHost::getStatusParameterFirstCaption(int i) const {
    return core.getModel().getProductStates().getStatusParameterOnText(i);
}

juce::String AppProductSettingsHost::getStatusParameterSecondCaption(int i) const {
    return core.getModel().getProductStates().getStatusParameterOffText(i);
}

bool AppProductSettingsHost::isStatusParameterOn(int i) const {
    return core.getModel().getProductStates().isStatusParameterOn(i);
}

int AppProductSettingsHost::getExpressionPedalSense() const {
    return core.getModel().getSwitchState().getExpressionPedalSense();
}

bool AppProductSettingsHost::getOnOffSettingCaptions(const juce::String& group, const juce::String& key,
                                                     juce::String& onCaption, juce::String& offCaption) const {
    return core.getModel().getOnOffSettingCaptions(group, key, onCaption, offCaption);
}

// The core's handler goes by the index alone and sends the opposite of the state the model holds
// at that moment.
void AppProductSettingsHost::toggleStatusParameter(int index, const juce::String& name) {
    // Handled at once: the pedal learns the new state before the switch flips.
    core.handleMessage(ui::ToggleStatusParameterMessage(index, name));
}

void AppProductSettingsHost::sendSettingToConnectedProduct(const juce::String& group, const juce::String& key) {
    core.getController().sendSettingToConnectedProduct(group, key);
}

void AppProductSettingsHost::showCalibrateExpressionPedalDialog() {
    ui::invokeApplicationCommand(commands::showCalibrateExpressionPedalDialog);
}

}  // namespace app
