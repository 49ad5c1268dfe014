#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace storage {

// The unpacked bytes of a compressed settings file, to look for texts in it.
std::string readSettingsFileBytes(const juce::File& file);

}  // namespace storage
