#include "ui/librarian/BoardSlotText.h"

#include "ui/lookandfeel/Fonts.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

using librarian::BoardSlotText;

// A slot's texts in the widths of the window's slots (five slots of about 54
// px, three of about 97, an A/B half of about 177, and extremes), in the
// fonts the rows draw with: the name is broken between words only, no word
// goes to the next line while it still fits this one, every line but the
// last fits, nothing of the name is lost, and the effect type's category
// goes before a word of the type would be cut.
TEST(BoardSlotTextTest, TextsAreFittedBetweenWordsWhereTheSlotHasRoom) {
    juce::ScopedJuceInitialiser_GUI gui;
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    const auto effectFont = ui::getSonocraftEffectNameFont().withHeight(10.0f);
    const auto nameFont = ui::getEffectName2Font().withHeight(11.0f);
    const struct {
        const char* name;
        const char* effect;
        const char* category;
        float width;
        int lines;
    } cases[] = {
        {"Renamed Comp", "Monolith", "Compressor", 54, 2},
        {"Renamed Comp", "Monolith", "Compressor", 97, 2},
        {"Crimson Cascade", "Halcyon", "Chorus", 54, 2},
        {"Gate", "Garnet", "Noise Gate", 54, 2},
        {"Chorus Starting Point", "Halcyon", "Chorus", 177, 1},
        {"A very long name for a tape echo", "Tamarind", "Delay", 54, 2},
        {"Two  spaces", "Copper", "Vibe", 1000, 2},
        {"Every word alone", "Copper", "Vibe", 1, 3},
        {"", "Copper", "Vibe", 54, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juce::String(c.name) + " in " + juce::String(c.width));
        const auto text = BoardSlotText::fit(c.effect, c.category, c.name, effectFont, nameFont, c.width, c.lines);
        const auto whole = (juce::String(c.effect) + " " + c.category).toUpperCase();
        EXPECT_EQ(text.effectLine,
                  BoardSlotText::fits(whole, effectFont, c.width) ? whole : juce::String(c.effect).toUpperCase());
        EXPECT_LE(text.nameLines.size(), c.lines);
        const auto words = juce::StringArray::fromTokens(c.name, " ", {});
        juce::StringArray shown;
        for (const auto& line : text.nameLines)
            shown.addTokens(line, " ", {});
        shown.removeEmptyStrings();
        auto expected = words;
        expected.removeEmptyStrings();
        EXPECT_EQ(shown, expected) << text.nameLines.joinIntoString("|");
        int wordsBefore = 0;
        for (int i = 0; i + 1 < text.nameLines.size(); ++i) {
            const auto& line = text.nameLines[i];
            wordsBefore += juce::StringArray::fromTokens(line, " ", {}).size();
            EXPECT_TRUE(BoardSlotText::fits(line, nameFont, c.width) || !line.containsChar(' ')) << line;
            EXPECT_FALSE(BoardSlotText::fits(line + " " + expected[wordsBefore], nameFont, c.width)) << line;
        }
    }
    EXPECT_EQ(BoardSlotText::fit("Copper", "Vibe", "Edge of Breakup", effectFont, nameFont, 1000, 2).nameLines,
              juce::StringArray("Edge of Breakup"));
    EXPECT_EQ(BoardSlotText::fit("Copper", "Vibe", "Every word alone", effectFont, nameFont, 1, 3).nameLines,
              juce::StringArray({"Every", "word", "alone"}));
    EXPECT_EQ(BoardSlotText::whole("Monolith", "Compressor", "Renamed Comp"), "Monolith Compressor: Renamed Comp");
    EXPECT_EQ(BoardSlotText::whole("", "", "Renamed Comp"), "Renamed Comp");
}

}  // namespace
