#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace ui {

// The sizes an image of w0 by h0 pixels passes through on its way down to a
// width of size * scale: the first step reduces to at least half, each later
// step halves, the last lands on the target. Empty when no reduction is
// needed (size or scale not positive, no width, target not smaller).
std::vector<juce::Point<int>> getDownscaleSteps(int w0, int h0, int size, int scale);

// The image reduced in those steps with high resampling quality, or the image
// itself when no reduction is needed; a null image comes back unchanged.
// Stepwise halving keeps thin lines of large pictures from breaking up.
juce::Image createDownscaledImage(const juce::Image& image, int size, int scale);

}  // namespace ui

namespace ui {

// The scale factor of the display holding the component's centre, truncated
// to a whole number; 1 when no display is known (as in headless runs).
int getWholeDisplayScale(const juce::Component& component);

}  // namespace ui
