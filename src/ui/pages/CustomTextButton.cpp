/*
 * Draws nothing but the caption, the same whether hovered or pressed, so no button background from
 * the look-and-feel appears.
 */
#include "ui/pages/CustomTextButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

void CustomTextButton::paintButton(juce::Graphics& g, bool, bool) {
    g.setColour(palette::nearWhite);
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::horizontallyCentred, 10);
}

}  // namespace ui
