#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// RFC 4648 base64 (standard alphabet, "=" padding) as the content service
// sends preset data. White space (line breaks included) is skipped; a text
// with any other character outside the alphabet, misplaced padding, or a
// length that is not a multiple of 4 decodes to an empty block.
juce::MemoryBlock base64Decode(const juce::String& text);

}  // namespace appdatabase
