#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui {

// The text as it fits the width in the font: whole when it fits, else its
// beginning and its end with an ellipsis between them, so that names that
// differ only at their end ("Hall copy", "Hall copy 2") stay told apart. The
// end kept takes at most a third of the width, from a word's start where one fits.
juce::String shortenKeepingEnd(const juce::String& text, const juce::Font& font, float width);

}  // namespace ui
