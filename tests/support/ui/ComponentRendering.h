#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <functional>

// Painting checks without a window: components rendered to images, pixels
// compared with a small tolerance, pictures left for a person to look at.
namespace uitest {

// The component painted at its current size onto an opaque background.
juce::Image render(juce::Component& component, juce::Colour background);

// The folder artifacts/ of the test build, created when missing.
juce::File getArtifactsFolder();

// Writes the image as PNG into the artifacts folder; false when that fails.
bool writeArtifact(const juce::Image& image, const juce::String& fileName);

// A PNG picture of one colour written as <folder>/<name>.png, as content
// pictures lie in the data folder; returns its full path.
juce::String writePicture(const juce::File& folder, const juce::String& name, juce::Colour colour, int width,
                          int height);

// Writes the picture again over <folder>/<name>.png (made by writePicture)
// and sets its modification time to the earlier file's plus shift, as when a
// picture is replaced in place within the same second; returns its full path.
juce::String replacePicture(const juce::File& folder, const juce::String& name, juce::Colour colour, int width,
                            int height, std::chrono::nanoseconds shift);

// Runs the message loop until the condition holds (asked between its
// events), at most timeoutMs as a failsafe, or once when the waits are cut
// short (WaitsCutShort.h); whether it held. Window events the toolkit read
// but did not hand out (ui/lookandfeel/QueuedWindowEvents.h) are handed out
// on each turn.
bool dispatchUntil(const std::function<bool()>& condition, int timeoutMs = 60000);

// Each channel within tolerance.
bool isNear(juce::Colour actual, juce::Colour expected, int tolerance = 3);

// How many lines of text lighter than the threshold the area holds: bands of
// rows with such a pixel, apart from each other by rows without one; -1 when
// its top or bottom row has one, as a line cut off there.
int countLitLines(const juce::Image& image, juce::Rectangle<int> area, float brightness = 0.6f);

// The same size and every pixel equal.
bool samePixels(const juce::Image& a, const juce::Image& b);
// Every pixel within the area equal (both images hold it).
bool samePixels(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area);

}  // namespace uitest
