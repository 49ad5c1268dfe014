#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui {

// Fills what lies inside bounds but outside the rounded rectangle of the same
// bounds with the page colour, so a view that paints edge to edge shows
// rounded corners on its page.
void fillOutsideRoundedCorners(juce::Graphics& g, juce::Rectangle<float> bounds, float cornerSize,
                               juce::Colour pageColour);

}  // namespace ui
