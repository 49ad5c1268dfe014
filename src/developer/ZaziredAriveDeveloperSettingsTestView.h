#pragma once

#include "settings/AppSettings.h"
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace developer {

// "Developer Settings" tab: flips "shouldDisableSCSlotPopup" and shows it.
// Keeps no state of its own; each press reads the stored value afresh.
class ZaziredAriveDeveloperSettingsTestView : public juce::Component {
public:
    explicit ZaziredAriveDeveloperSettingsTestView(settings::AppSettings& settings);
    ~ZaziredAriveDeveloperSettingsTestView() override;

    void toggleSlotPopupSetting();
    juce::String getStateText() const { return stateLabel.getText(); }

    void resized() override;

private:
    void showState(bool disabled);

    juce::Label descriptionLabel;
    ui::ImageAndTextButtonWithBorder toggleButton{"toggleButton"};
    juce::Label stateLabel;
    settings::AppSettings& settings;
};

}  // namespace developer
