/*
 * Paints a disc from the active flag and the two stored colours, then the caption from 37 pixels
 * in, clear of the left edge.
 */
#include "ui/pages/LFOButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

// Only stores the colours; they show at the next repaint.
void LFOButton::setColours(juce::Colour fill, juce::Colour ring) {
    fillColour = fill;
    ringColour = ring;
}

void LFOButton::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::drawCurveSelectorDisc(g, active, fillColour, ringColour);
    g.setColour(palette::lightGrey);
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), 37, 0, getWidth(), getHeight(), juce::Justification::centredLeft, 10);
}

}  // namespace ui
