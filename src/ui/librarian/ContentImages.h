#pragma once

#include <juce_graphics/juce_graphics.h>

namespace librarian {

// The file a content picture path names; a null file when the path is empty,
// names a folder ("/" at the end) or is relative.
juce::File contentImageFile(const juce::String& path);

// The picture in that file, read with the size-checked decoder for outside
// pictures; invalid when there is no such file or it does not decode.
juce::Image loadContentImage(const juce::String& path);

// The centred square of a picture (invalid for an invalid picture).
juce::Image centredSquare(const juce::Image& image);

}  // namespace librarian
