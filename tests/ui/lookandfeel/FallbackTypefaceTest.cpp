// Characters the UI typeface lacks, drawn through the application's
// look-and-feel as a preset name with an emoji is.
#include "ui/lookandfeel/FallbackTypeface.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

constexpr juce::juce_wchar kGuitar = 0x1f3b8;

class FallbackTypefaceTest : public ::testing::Test {
protected:
    FallbackTypefaceTest() {
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        juce::Typeface::clearTypefaceCache();
    }
    ~FallbackTypefaceTest() override {
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        juce::Typeface::clearTypefaceCache();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ui::qz_LookAndFeel lookAndFeel;
};

juce::Image drawn(const juce::Font& font, const juce::String& text) {
    juce::Image image(juce::Image::ARGB, 160, 40, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colours::white);
    g.setFont(font);
    g.drawText(text, 0, 0, 160, 40, juce::Justification::centredLeft, true);
    return image;
}

using uitest::samePixels;

TEST_F(FallbackTypefaceTest, TheUiTypefaceTellsWhichCharactersItHas) {
    ASSERT_NE(ui::FallbackTypeface::findSymbolTypeface(), nullptr) << "no symbol typeface installed";
    auto* typeface = dynamic_cast<ui::FallbackTypeface*>(ui::makeSansFont20().getTypefacePtr().get());
    ASSERT_NE(typeface, nullptr);
    const std::pair<juce::juce_wchar, bool> cases[] = {
        {'a', true}, {' ', true}, {0xe9, true} /* e acute */, {kGuitar, false}, {0x10fffd, false}};
    for (const auto& [character, has] : cases)
        EXPECT_EQ(typeface->mainHasCharacter(character), has) << std::hex << static_cast<int>(character);
}

// The list rows draw a preset's name in bold.
TEST_F(FallbackTypefaceTest, ABoldNameDrawsItsEmojiToo) {
    auto bold = ui::makeSansFont20();
    bold.setStyleFlags(juce::Font::bold);
    const auto guitar = juce::String::charToString(kGuitar);
    EXPECT_NE(dynamic_cast<ui::FallbackTypeface*>(bold.getTypefacePtr().get()), nullptr);
    EXPECT_FALSE(
        samePixels(drawn(bold, "Rock " + guitar), drawn(bold, "Rock " + juce::String::charToString(0x10fffd))));
}

TEST_F(FallbackTypefaceTest, AnEmojiInANameIsDrawnFromTheSymbolTypefaceNotAsABox) {
    const auto name = juce::String("Rock ") + juce::String::charToString(kGuitar);
    const auto withFallback = drawn(ui::makeSansFont20(), name);
    const auto plainWithFallback = drawn(ui::makeSansFont20(), "Rock");
    const float width = ui::makeSansFont20().getStringWidthFloat(name);
    {
        // The toolkit's own look draws what the typeface has: a box.
        juce::LookAndFeel_V4 toolkitLook;
        juce::LookAndFeel::setDefaultLookAndFeel(&toolkitLook);
        juce::Typeface::clearTypefaceCache();
        const auto withoutFallback = drawn(ui::makeSansFont20(), name);
        EXPECT_TRUE(uitest::writeArtifact(withoutFallback, "emoji_name_without_fallback.png"));
        EXPECT_FALSE(samePixels(withFallback, withoutFallback));
        // Plain text looks as it always did.
        EXPECT_TRUE(samePixels(plainWithFallback, drawn(ui::makeSansFont20(), "Rock")));
        juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel);
        juce::Typeface::clearTypefaceCache();
    }
    EXPECT_TRUE(uitest::writeArtifact(withFallback, "emoji_name.png"));
    // Measured with the glyph it is drawn with, so shortening stays right.
    EXPECT_GT(width, ui::makeSansFont20().getStringWidthFloat("Rock "));
    // A name made only of characters the UI typeface lacks still draws.
    EXPECT_FALSE(
        samePixels(drawn(ui::makeSansFont20(), juce::String::charToString(kGuitar)), drawn(ui::makeSansFont20(), "")));
}

}  // namespace
