#pragma once

#include "ui/lookandfeel/KeyboardNavigation.h"
#include "ui/pages/ClosablePage.h"
#include "ui/pages/CommandIds.h"
#include "ui/pages/CustomTextButton.h"
#include "ui/pages/SettingsPage.h"

namespace ui {

// What the main content component shows for the settings: a title bar with
// "Settings" and "OK", and a viewport that scrolls the settings page.
class SettingsPageScrollable : public ClosablePage {
public:
    static constexpr juce::CommandID kSettingsDoneCommand = commands::settingsDone;
    static constexpr int kTitleHeight = 54;

    explicit SettingsPageScrollable(SettingsPageModelIf& model);
    ~SettingsPageScrollable() override;

    void updateDeviceInfo() { page.updateDeviceInfo(); }
    bool takeFiltersChanged() { return page.takeFiltersChanged(); }
    // Grows the page to the height its content needs.
    void setContentHeight(int height);
    int getContentHeight() const { return contentHeight; }

    SettingsPage& getPage() { return page; }
    juce::Viewport& getViewport() { return viewport; }
    juce::Button& getOkButton() { return okButton; }

    void done() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    int contentHeight = 670;
    juce::Label titleLabel{{}, "Settings"};
    CustomTextButton okButton;
    juce::Viewport viewport;
    SettingsPage page;
    keyboard::ScrollToFocus scrollToFocus{viewport};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SettingsPageScrollable)
};

}  // namespace ui
