/*
 * Checks the application's fonts for typeface, height and weight, and that they leave visible
 * pixels. Sans fonts must come from one installed typeface, while the board fonts are three
 * embedded ones. Each kind is tested first as font objects and then through the setters that
 * select a font on a graphics context. Drawing is judged by counting pixels, so no reference
 * pictures are needed.
 */
#include "ui/lookandfeel/Fonts.h"

#include <gtest/gtest.h>

namespace {

class FontsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a machine without fonts is
    // reported as such and not as a series of odd mismatches.
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }

    juce::ScopedJuceInitialiser_GUI juce;
};

// Counts the pixels text left on a cleared image.
int inkedPixels(const juce::Font& font) {
    // The image starts fully transparent, so a pixel with any alpha was touched by the text,
    // including its soft edges.
    juce::Image image(juce::Image::ARGB, 200, 40, true);
    juce::Graphics g(image);
    g.setColour(juce::Colours::white);
    g.setFont(font);
    g.drawText("Halcyon 42", 0, 0, 200, 40, juce::Justification::centred);
    int count = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            count += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
    return count;
}

TEST_F(FontsTest, SansFontsUseOneInstalledTypefaceAtTheirHeights) {
    const juce::String name = ui::getUiTypefaceName();
    EXPECT_TRUE(juce::Font::findAllTypefaceNames().contains(name)) << name;
    const std::pair<juce::Font, float> fonts[] = {{ui::makeSansFont12(), 12.0f},
                                                  {ui::makeSansFont14(), 14.0f},
                                                  {ui::makeSansFont16(), 16.0f},
                                                  {ui::makeSansFont20(), 20.0f},
                                                  {ui::makeSansFont28(), 28.0f}};
    for (const auto& [font, height] : fonts) {
        EXPECT_EQ(font.getTypefaceName(), name);
        EXPECT_FLOAT_EQ(font.getHeight(), height);
        EXPECT_FALSE(font.isBold());
    }
    // A low limit that tells drawn text from blank output without depending on the exact shapes of
    // the installed typeface.
    EXPECT_GT(inkedPixels(ui::makeSansFont16()), 50);
}

TEST_F(FontsTest, SettersSelectThePlainOrBoldFont) {
    // Nothing is drawn on this tiny image; it only provides a context whose current font can be
    // read back.
    juce::Image image(juce::Image::ARGB, 4, 4, true);
    juce::Graphics g(image);
    ui::setSansFont16(g, true);
    EXPECT_TRUE(g.getCurrentFont().isBold());
    EXPECT_FLOAT_EQ(g.getCurrentFont().getHeight(), 16.0f);
    EXPECT_EQ(g.getCurrentFont().getTypefaceName(), ui::getUiTypefaceName());
    // Asking for plain after bold must clear the weight on the same context.
    ui::setSansFont16(g, false);
    EXPECT_FALSE(g.getCurrentFont().isBold());
    ui::setSansFont12(g, true);
    EXPECT_FLOAT_EQ(g.getCurrentFont().getHeight(), 12.0f);
    EXPECT_TRUE(g.getCurrentFont().isBold());
    ui::setBoldSansFont20(g);
    EXPECT_FLOAT_EQ(g.getCurrentFont().getHeight(), 20.0f);
    EXPECT_TRUE(g.getCurrentFont().isBold());
    ui::setBoldSansFont28(g);
    EXPECT_FLOAT_EQ(g.getCurrentFont().getHeight(), 28.0f);
    EXPECT_TRUE(g.getCurrentFont().isBold());
}

TEST_F(FontsTest, BoardFontsComeFromTheEmbeddedDataAndDrawText) {
    // The order matters: the setter checks at the end refer to these fonts by index.
    const juce::Font fonts[] = {ui::getSonocraftEffectNameFont(), ui::getEffectName2Font(),
                                ui::getArtistSonocraftNameFont()};
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.getTypefaceName());
        EXPECT_FLOAT_EQ(font.getHeight(), 14.0f);
        EXPECT_EQ(font.getTypefaceStyle(), "Regular");
        // The text is drawn larger than the font's own 14 to leave enough pixels to count.
        EXPECT_GT(inkedPixels(font.withHeight(24.0f)), 50);
    }
    EXPECT_NE(fonts[0].getTypefaceName(), fonts[1].getTypefaceName());
    EXPECT_NE(fonts[1].getTypefaceName(), fonts[2].getTypefaceName());

    juce::Image image(juce::Image::ARGB, 4, 4, true);
    juce::Graphics g(image);
    // All three setters act on one context in turn, so each must replace the typeface chosen by
    // the one before.
    ui::setArtistSonocraftNameFont(g);
    EXPECT_EQ(g.getCurrentFont().getTypefaceName(), fonts[2].getTypefaceName());
    ui::setSonocraftEffectNameFont(g);
    EXPECT_EQ(g.getCurrentFont().getTypefaceName(), fonts[0].getTypefaceName());
    ui::setEffectName2Font(g);
    EXPECT_EQ(g.getCurrentFont().getTypefaceName(), fonts[1].getTypefaceName());
}

}  // namespace
