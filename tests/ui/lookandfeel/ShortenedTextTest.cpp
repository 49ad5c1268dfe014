#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/ShortenedText.h"

#include <gtest/gtest.h>

namespace {

class ShortenedTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0); }

    juce::ScopedJuceInitialiser_GUI juce;
    const juce::Font font = ui::makeSansFont20();
    const juce::String ellipsis = juce::String::charToString(0x2026);
};

// A name too long for its place keeps its beginning and its end: a copy and
// its original, cut to the same width, still read differently.
TEST_F(ShortenedTextTest, ALongNameKeepsItsEnd) {
    const juce::String original = "Shimmering cathedral reverb with slow swells";
    const auto width = font.getStringWidthFloat(original) / 2.0f;
    const auto shortOriginal = ui::shortenKeepingEnd(original, font, width);
    const auto shortCopy = ui::shortenKeepingEnd(original + " copy", font, width);
    const auto shortSecondCopy = ui::shortenKeepingEnd(original + " copy 2", font, width);
    EXPECT_NE(shortOriginal, shortCopy);
    EXPECT_NE(shortCopy, shortSecondCopy);
    EXPECT_TRUE(shortCopy.startsWith("Shimmering")) << shortCopy;
    EXPECT_TRUE(shortCopy.endsWith(ellipsis + " copy")) << shortCopy;
    EXPECT_TRUE(shortSecondCopy.endsWith(" copy 2")) << shortSecondCopy;
}

// Whatever the width, the result fits it; a text that fits stays whole, and
// one without blanks keeps its last characters.
TEST_F(ShortenedTextTest, TheResultAlwaysFits) {
    struct Case {
        const char* text;
        float width;
        const char* expected;  // null: only the fit is checked
    };
    const juce::String longWord = "Reverberationchamberwithoutanyblanksatall";
    const Case cases[] = {
        {"Hall", 300.0f, "Hall"},
        {"", 10.0f, ""},
        {"Shimmering cathedral reverb copy", 150.0f, nullptr},
        {"Shimmering cathedral reverb copy", 40.0f, nullptr},
        {"Shimmering cathedral reverb copy", 1.0f, nullptr},
        {"Reverberationchamberwithoutanyblanksatall", 150.0f, nullptr},
    };
    for (const auto& c : cases) {
        const auto shown = ui::shortenKeepingEnd(c.text, font, c.width);
        if (c.expected != nullptr)
            EXPECT_EQ(shown, c.expected);
        else
            EXPECT_TRUE(shown.contains(ellipsis)) << c.text << " at " << c.width;
        EXPECT_LE(font.getStringWidthFloat(shown), juce::jmax(c.width, font.getStringWidthFloat(ellipsis)))
            << c.text << " at " << c.width;
    }
    const auto word = ui::shortenKeepingEnd(longWord, font, 150.0f);
    EXPECT_TRUE(word.startsWith("Rever")) << word;
    EXPECT_TRUE(word.endsWith("atall")) << word;
}

}  // namespace
