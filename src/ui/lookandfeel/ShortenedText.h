#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui {

// The text as it fits the width in the font: whole when it fits, else its
// beginning and its end with an ellipsis between them, so that names that
// differ only at their end ("Hall copy", "Hall copy 2") stay told apart. The
// end kept takes at most a third of the width, from a word's start where one fits.
juce::String shortenKeepingEnd(const juce::String& text, const juce::Font& font, float width);

// The text with each word (a run without blanks) wider than the width
// shortened as above, so that a text laid out in lines of that width breaks
// where it can and no line runs out of it; blanks, line breaks and the words
// that fit stay as they are.
juce::String shortenLongWords(const juce::String& text, const juce::Font& font, float width);

}  // namespace ui
