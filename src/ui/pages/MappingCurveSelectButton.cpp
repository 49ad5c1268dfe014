/*
 * Paints the disc from the toggle state alone, its second colour a darker curveColour.
 */
#include "ui/pages/MappingCurveSelectButton.h"

#include "ui/pages/ButtonPainting.h"

namespace ui {

void MappingCurveSelectButton::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::drawCurveSelectorDisc(g, getToggleState(), curveColour, curveColour.darker(0.75f));
}

}  // namespace ui
