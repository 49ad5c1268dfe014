#pragma once

#include "ui/pages/CommandIds.h"
#include "ui/pages/CustomTextButton.h"
#include "ui/pages/SettingsPage.h"

namespace ui {

// What the main content component shows for the settings: a title bar with
// "Settings" and "OK", and a viewport that scrolls the settings page. Shown,
// it holds the keyboard; Escape leaves it as OK does.
class SettingsPageScrollable : public juce::Component {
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

    // OK's action.
    void done();

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void visibilityChanged() override;

private:
    int contentHeight = 670;
    juce::Label titleLabel{{}, "Settings"};
    CustomTextButton okButton;
    juce::Viewport viewport;
    SettingsPage page;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SettingsPageScrollable)
};

}  // namespace ui
