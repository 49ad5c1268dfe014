// The settings page in a real window (run under Xvfb).
#include "ui/ComponentRendering.h"
#include "ui/FakeSettingsPageModel.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/SettingsPageScrollable.h"

#include <gtest/gtest.h>

namespace {

class SettingsPageWindowTest : public ::testing::Test {
protected:
    // Undone in TearDown, which runs before the members are destroyed, so JUCE never keeps a
    // default that points to a dead object.
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel); }
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel(nullptr); }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
    uitest::FakeSettingsPageModel model;
};

TEST_F(SettingsPageWindowTest, ScrollsToTheLinks) {
    model.connected = true;
    model.deviceBuild = "2.1.0";
    ui::SettingsPageScrollable settings(model);
    juce::DocumentWindow window("Settings", juce::Colour(0xff0e222c), juce::DocumentWindow::allButtons);
    // The window does not delete its content. As settings is declared first, the window goes first
    // and never holds a destroyed component.
    window.setContentNonOwned(&settings, false);
    window.setContentComponentSize(900, 600);
    window.setVisible(true);
    // isShowing needs a visible window around the page, so nothing below would mean much without
    // it.
    ASSERT_TRUE(settings.getPage().isShowing());

    auto& viewport = settings.getViewport();
    EXPECT_TRUE(viewport.getVerticalScrollBar().isVisible());
    EXPECT_EQ(settings.getPage().getWidth(), 900 - 25);
    // The content height lies beyond the last possible position, and the viewport limits it to the
    // bottom.
    viewport.setViewPosition(0, settings.getContentHeight());
    const auto& link = settings.getPage().getPrivacyLink();
    // Both rectangles are in page coordinates, so the link must lie wholly within the scrolled
    // view.
    EXPECT_TRUE(viewport.getViewArea().contains(link.getBounds()));
    EXPECT_TRUE(uitest::writeArtifact(settings.createComponentSnapshot(settings.getLocalBounds()),
                                      "window-settings-page-scrolled.png"));
}

}  // namespace
