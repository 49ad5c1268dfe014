#pragma once

#include <juce_graphics/juce_graphics.h>

namespace librarian {

// A content picture named by an absolute path; invalid when the path is
// empty, names a folder ("/" at the end), is relative or cannot be read.
juce::Image loadContentImage(const juce::String& path);

// The centred square of a picture (invalid for an invalid picture).
juce::Image centredSquare(const juce::Image& image);

}  // namespace librarian
