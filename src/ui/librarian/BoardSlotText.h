#pragma once

#include <juce_graphics/juce_graphics.h>

namespace librarian {

// The texts of a filled slot of a board row, fitted to the slot's width: the
// effect type on one line, its category left out before a word of it is cut,
// and below it the stored preset's name, broken between words over as many
// lines as the slot has room for. A line may be drawn narrowed down to
// kNarrowest of its width; a word is cut (with an ellipsis) only when it
// does not fit a line on its own, or the name needs more lines than there are.
struct BoardSlotText {
    static constexpr float kNarrowest = 0.75f;

    juce::String effectLine;
    juce::StringArray nameLines;

    static BoardSlotText fit(const juce::String& effectName, const juce::String& effectCategory,
                             const juce::String& presetName, const juce::Font& effectFont, const juce::Font& nameFont,
                             float width, int nameLineCount);
    // Whether the text fits the width, narrowed as far as a line may be.
    static bool fits(const juce::String& text, const juce::Font& font, float width);
    // The whole text of a slot, for its tooltip: "Monolith Compressor: Renamed Comp".
    static juce::String whole(const juce::String& effectName, const juce::String& effectCategory,
                              const juce::String& presetName);
};

}  // namespace librarian
