/*
 * Fills a rectangle and its rounded twin as one even-odd path, so their overlap stays unpainted
 * and just the corners take colour.
 */
#include "ui/lookandfeel/RoundedCorners.h"

namespace ui {

void fillOutsideRoundedCorners(juce::Graphics& g, juce::Rectangle<float> bounds, float cornerSize,
                               juce::Colour pageColour) {
    juce::Path corners;
    corners.addRectangle(bounds);
    corners.addRoundedRectangle(bounds, cornerSize);
    corners.setUsingNonZeroWinding(false);
    g.setColour(pageColour);
    g.fillPath(corners);
}

}  // namespace ui
