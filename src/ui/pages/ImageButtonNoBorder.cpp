/*
 * Builds the button in layers: a square-cornered half, the body in the same colour, then the
 * picture from the base class.
 */
#include "ui/pages/ImageButtonNoBorder.h"

#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

juce::Rectangle<int> ImageButtonNoBorder::getJoinedHalf(const juce::String& side, int width, int height) {
    if (side == "top")
        return {0, 0, width, height / 2};
    if (side == "bottom")
        return {0, height / 2, width, height / 2};
    if (side == "left")
        return {0, 0, width / 2, height};
    if (side == "right")
        return {width / 2, 0, width / 2, height};
    return {};
}

void ImageButtonNoBorder::paintButton(juce::Graphics& g, bool highlighted, bool down) {
    g.setColour(palette::darkest);
    // Fills in the corners that the rounded body leaves open on the joined side; an empty
    // rectangle paints nothing, so they stay round.
    g.fillRect(getJoinedHalf(joinedSide, getWidth(), getHeight()));
    buttonpainting::fillBody(g, *this, palette::darkest);
    juce::ImageButton::paintButton(g, highlighted, down);
}

}  // namespace ui
