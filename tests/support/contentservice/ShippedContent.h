#pragma once

#include <juce_core/juce_core.h>

namespace contentservice {

// A small picture, as the service serves for every address of its content.
juce::MemoryBlock makePicture();

// The shipped content files written into the folder as the loopback service
// at host serves them: every picture address points at the service's files.
// With a picture folder, a picture is written there for every address.
bool writeShippedContent(const juce::File& folder, const juce::String& host, const juce::File& pictureFolder = {});

}  // namespace contentservice
