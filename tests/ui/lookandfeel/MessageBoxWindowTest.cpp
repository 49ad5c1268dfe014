// Message boxes drawn through the look-and-feel; a message box is a window of
// its own from its construction on, so these run under Xvfb.
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"

#include <gtest/gtest.h>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }
    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
};

// A message box keeps its icon in the column left of its heading and text:
// the icon alone (no text) leaves everything right of that column the box's
// background, and the whole box is left for a person to look at.
TEST_F(MessageBoxTest, TheIconSitsBesideTheHeadingNotBehindIt) {
    for (const auto type : {juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::InfoIcon}) {
        juce::AlertWindow box("SonoCraft could not read its library",
                              "The library file is damaged; a fresh copy was installed and your own presets were kept.",
                              type);
        box.setLookAndFeel(&lookAndFeel);
        box.addButton("OK", 1);
        const juce::Rectangle<int> textArea(10, 10, box.getWidth() - 20, box.getHeight() - 10);
        const auto column = textArea.getX() + ui::qz_LookAndFeel::kAlertIconColumnWidth;
        ASSERT_GT(box.getWidth(), column);

        juce::Image iconOnly(juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
        {
            juce::Graphics g(iconOnly);
            juce::TextLayout noText;
            lookAndFeel.drawAlertBox(g, box, textArea, noText);
        }
        const auto background = box.findColour(juce::AlertWindow::backgroundColourId);
        int iconPixels = 0, strayPixels = 0;
        for (int y = 1; y < box.getHeight() - 1; ++y)
            for (int x = 1; x < box.getWidth() - 1; ++x)
                if (!uitest::isNear(iconOnly.getPixelAt(x, y), background))
                    ++(x < column ? iconPixels : strayPixels);
        EXPECT_GT(iconPixels, 200);
        EXPECT_EQ(strayPixels, 0);
        EXPECT_LE(ui::qz_LookAndFeel::getAlertIconArea(textArea).getRight(), column);

        const auto image = uitest::render(box, juce::Colours::black);
        EXPECT_TRUE(uitest::writeArtifact(image, type == juce::MessageBoxIconType::WarningIcon
                                                     ? "lookandfeel-message-box-warning.png"
                                                     : "lookandfeel-message-box-info.png"));
        box.setLookAndFeel(nullptr);
    }
}

}  // namespace
