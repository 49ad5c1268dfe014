#pragma once

#include "device/events/EffectReceivedMessage.h"
#include "device/events/PotentiometerValuesMessage.h"
#include "app/PedalSenderIf.h"
#include "device/events/SetSonocraftFromIdMessage.h"
#include "framework/datamodel/SettingsGroup.h"

#include <juce_core/juce_core.h>

namespace app {

class ApplicationCore;

// Follows what happens on a legacy pedal: the toggle switch moved, values
// changed on the device, another SonoCraft selected there, knobs turned, the
// disabled effects and the hardware-status report. Message thread only.
class DeviceEventHandlers {
public:
    static constexpr const char* kNoSonocraftSelectedNotice = "No SonoCraft has been selected on the pedal.";
    static constexpr const char* kUnknownSonocraftNotice =
        "The SonoCraft you have selected on the pedal is unknown to the app.";

    DeviceEventHandlers(ApplicationCore& core, PedalSenderIf& sender);

    void registerHandlers();

    // A slot-selector switch selects a slot and the library follows it; a
    // play/edit switch shows or hides the play-mode popup when it changes.
    void onToggleSwitchChanged(int switchId, int position);
    void onEffectReceived(const device::EffectReceivedMessage& event);
    void onSetSonocraftFromId(const device::SetSonocraftFromIdMessage& event);
    void onDisabledEffectsList(const juce::String& json);
    void onPotentiometerValues(const device::PotentiometerValuesMessage& event);
    // "key: value" and two line feeds per setting, in order.
    static juce::String formatHardwareStatus(const framework::datamodel::SettingsGroup& group);
    static juce::String formatHardwareStatus(const juce::StringPairArray& entries);

private:
    // A legacy pedal's status report arrives as separate events; the status
    // text holds the last value of each control, in the order first reported.
    void showLegacyStatus(const juce::String& name, int value);
    // The window shows what the selector's slot holds, marked in the list:
    // the preset's editor where that slot's editor was open, else its detail
    // (sent to the pedal when `sendDetail`), for an empty slot while another
    // holds a preset the notice that the pedal plays one unknown to it. What
    // it showed, as syncWithPedalSelection tells it; -1 without a library pane.
    int showSelectedSlot(bool sendDetail);

    ApplicationCore& core;
    PedalSenderIf& sender;
    juce::StringPairArray legacyStatus;
};

}  // namespace app
