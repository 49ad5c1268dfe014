/*
 * Fits a slot's effect and preset names to its width by measuring whole words, without drawing.
 * The effect line is chosen first, then the name is filled greedily line by line.
 */
#include "ui/librarian/BoardSlotText.h"

namespace librarian {

bool BoardSlotText::fits(const juce::String& text, const juce::Font& font, float width) {
    // A text 120 wide still fits a width of 90, since 120 * 0.75 = 90.
    return font.getStringWidthFloat(text) * kNarrowest <= width;
}

BoardSlotText BoardSlotText::fit(const juce::String& effectName, const juce::String& effectCategory,
                                 const juce::String& presetName, const juce::Font& effectFont,
                                 const juce::Font& nameFont, float width, int nameLineCount) {
    BoardSlotText text;
    const auto effect = (effectName + " " + effectCategory).trim().toUpperCase();
    // Without an effect name the category stays, even if too wide, as the line would otherwise be
    // empty.
    text.effectLine = fits(effect, effectFont, width) || effectName.isEmpty() ? effect : effectName.toUpperCase();

    const auto words = juce::StringArray::fromTokens(presetName, " ", {});
    for (const auto& word : words) {
        // Repeated spaces produce empty tokens.
        if (word.isEmpty())
            continue;
        const auto longer = text.nameLines.isEmpty() ? word : text.nameLines[text.nameLines.size() - 1] + " " + word;
        // If "Warm Tape" fits but "Warm Tape Echo" doesn't, two lines hold "Warm Tape" and "Echo".
        if (!text.nameLines.isEmpty() && fits(longer, nameFont, width))
            text.nameLines.set(text.nameLines.size() - 1, longer);
        else if (text.nameLines.size() < nameLineCount)
            text.nameLines.add(word);
        else  // no line left: the rest follows on the last one, which is drawn cut
            text.nameLines.set(text.nameLines.size() - 1, longer);
    }
    return text;
}

juce::String BoardSlotText::whole(const juce::String& effectName, const juce::String& effectCategory,
                                  const juce::String& presetName) {
    const auto effect = (effectName + " " + effectCategory).trim();
    return effect.isEmpty() ? presetName : effect + ": " + presetName;
}

}  // namespace librarian
