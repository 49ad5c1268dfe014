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

// In a text laid out in lines, only the words wider than a line are
// shortened, each to fit it with its beginning and end kept; blanks and line
// breaks stay where they were.
TEST_F(ShortenedTextTest, OnlyWordsWiderThanTheLineAreShortened) {
    const juce::String path = "/home/" + juce::String::repeatedString("folder", 40) + "/SonoCraft";
    const float width = font.getStringWidthFloat("a folder of some length");
    const struct {
        juce::String text;
        juce::StringArray unchanged;  // words kept whole, in order
    } cases[] = {
        {"Nothing here is too wide.", {"Nothing", "here", "is", "too", "wide."}},
        {"Kept in " + path + ", the folder named.\n\nStart again.", {"Kept", "in", "the", "folder", "named.", "Start"}},
        {path + "\t" + path, {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto shown = ui::shortenLongWords(c.text, font, width);
        SCOPED_TRACE(shown);
        juce::StringArray words, originals;
        words.addTokens(shown, " \t\n", "");
        originals.addTokens(c.text, " \t\n", "");
        ASSERT_EQ(words.size(), originals.size());
        // The blanks and line breaks between the words are the same.
        EXPECT_EQ(shown.retainCharacters(" \t\n"), c.text.retainCharacters(" \t\n"));
        for (int i = 0; i < words.size(); ++i) {
            EXPECT_LE(font.getStringWidthFloat(words[i]), width) << words[i];
            if (words[i] != originals[i]) {
                EXPECT_TRUE(words[i].startsWith(originals[i].substring(0, 5))) << words[i];
                EXPECT_TRUE(words[i].contains(ellipsis));
                EXPECT_TRUE(words[i].endsWith(originals[i].getLastCharacters(3))) << words[i];
            }
        }
        for (const auto& word : c.unchanged)
            EXPECT_TRUE(words.contains(word)) << word;
    }
}

}  // namespace
