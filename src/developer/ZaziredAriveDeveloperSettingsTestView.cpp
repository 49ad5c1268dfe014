/*
 * Shows and flips one stored boolean setting. Opening the view and pressing the button both end in
 * showState(), which writes the flag into the label.
 */
#include "developer/ZaziredAriveDeveloperSettingsTestView.h"

#include "developer/DeveloperStyle.h"

namespace developer {

ZaziredAriveDeveloperSettingsTestView::ZaziredAriveDeveloperSettingsTestView(settings::AppSettings& appSettings)
    : settings(appSettings) {
    style::setUpCaptionLabel(*this, descriptionLabel,
                             "Click button to toggle weather or not you wish to disable the Sonocraft Slot Popup.");
    style::setUpTextButton(*this, toggleButton, "Toggle show SCSlotPopUp", [this] { toggleSlotPopupSetting(); });
    style::setUpCaptionLabel(*this, stateLabel, {});
    showState(settings.getBool(settings::AppSettings::kDisableSlotPopup));
}

ZaziredAriveDeveloperSettingsTestView::~ZaziredAriveDeveloperSettingsTestView() = default;

void ZaziredAriveDeveloperSettingsTestView::toggleSlotPopupSetting() {
    // A stored false becomes true here, is written back, and the label then reads "Current state
    // is: true".
    const bool disabled = !settings.getBool(settings::AppSettings::kDisableSlotPopup);
    settings.setBool(settings::AppSettings::kDisableSlotPopup, disabled);
    showState(disabled);
}

// The word shown is the value of the disabling flag, so "true" means the popup is turned off.
void ZaziredAriveDeveloperSettingsTestView::showState(bool disabled) {
    stateLabel.setText(juce::String("Current state is: ") + (disabled ? "true" : "false"), juce::dontSendNotification);
}

void ZaziredAriveDeveloperSettingsTestView::resized() {
    const int w = getWidth();
    // Each row takes its top from the bottom of the row above, so these calls must keep their
    // order.
    descriptionLabel.setBounds(style::fullRow(w, 5));
    toggleButton.setBounds(style::centredButtonRow(w, descriptionLabel.getBottom() + 5));
    stateLabel.setBounds(style::fullRow(w, toggleButton.getBottom() + 5));
}

}  // namespace developer
