/*
 * Frames the settings page with a title bar and a scrolling viewport, and sends the OK button
 * through done() to an application command. The page reports the height it needs through
 * setContentHeight, which lays out both again.
 */
#include "ui/pages/SettingsPageScrollable.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ApplicationCommandManager.h"

namespace ui {

SettingsPageScrollable::SettingsPageScrollable(SettingsPageModelIf& model) : page(*this, model) {
    titleLabel.setJustificationType(juce::Justification::centred);
    okButton.setButtonText("OK");
    okButton.onClick = [this] { done(); };
    setWantsKeyboardFocus(true);
    // Tab goes to the settings themselves and scrolls them into view.
    viewport.setWantsKeyboardFocus(false);
    viewport.setViewedComponent(&page, false);
    addAndMakeVisible(titleLabel);
    addAndMakeVisible(viewport);
    // Over the viewport, so that its focus ring, which reaches below the title, shows whole.
    addAndMakeVisible(okButton);
}

SettingsPageScrollable::~SettingsPageScrollable() {
    // The page is declared after the viewport and so is destroyed first; the viewport must let go
    // of it before that.
    viewport.setViewedComponent(nullptr, false);
}

// Called from within the page's own resized(), which this runs again through setSize.
void SettingsPageScrollable::setContentHeight(int height) {
    contentHeight = height;
    resized();
}

void SettingsPageScrollable::done() {
    invokeApplicationCommand(kSettingsDoneCommand);
}

void SettingsPageScrollable::paint(juce::Graphics& g) {
    g.fillAll(palette::darkest);
}

void SettingsPageScrollable::resized() {
    const int w = getWidth();
    const int h = getHeight();
    viewport.setScrollBarsShown(true, false, false, false);
    viewport.setScrollBarThickness(18);
    // The 25 covers the 3-pixel margins, the 18-pixel scroll bar and one spare pixel. At w 400 and
    // content 670, h 600 leaves 546 and gives 375; h 800 leaves 746 and gives 394.
    const int pageWidth = h - kTitleHeight < contentHeight ? w - 25 : w - 6;
    page.setSize(pageWidth, contentHeight);
    viewport.setBounds(3, kTitleHeight, w - 6, h - kTitleHeight);
    titleLabel.setBounds(0, 0, w, kTitleHeight);
    titleLabel.setFont(makeSansFont16());
    okButton.setBounds(w - w / 8 - 3, 0, w / 8, kTitleHeight);
}

}  // namespace ui
