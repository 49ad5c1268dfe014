#pragma once

#include <juce_graphics/juce_graphics.h>

// The images, fonts and data files compiled into the executable, by name.
// Names follow the file names: "editor-knob-dim-1.png" is "editorknobdim1_png",
// a second file of the same name "editorknobdim1_png2".
namespace ui {

// The bytes of a resource and their count; null and 0 for a null, empty or
// unknown name.
const char* findResource(const char* name, int& size);

// The same lookup for callers that want raw bytes (archives, database pieces).
const void* getResourceData(const char* name, int& size);

// The named image, decoded once and shared while anyone holds it (decoded
// again when asked for after its last holder let it go); a null image for an
// unknown name or bytes that do not decode. Message thread only.
juce::Image getImageResource(const char* name);

// Every resource name, in table order.
juce::StringArray getResourceNames();

}  // namespace ui
