#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui {

// A message's lines as a dialog shows them at a width: each line of the
// text filled with as much as fits in that font, broken after a space or
// after a folder separator ('/'), so that a path breaks only between the
// names of its folders. A piece with no such break that is wider than a
// line keeps a line of its own. Trailing spaces are left off.
juce::StringArray wrapMessageLines(const juce::String& text, const juce::Font& font, float width);

}  // namespace ui
