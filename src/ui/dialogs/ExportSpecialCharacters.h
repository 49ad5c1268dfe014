#pragma once

#include <juce_core/juce_core.h>

namespace ui {

// The characters an exported artist name or title may not hold (they end up
// in file names and XML), plus every control character.
const juce::String& exportSpecialCharacters();
bool containsExportSpecialCharacter(const juce::String& text);

}  // namespace ui
