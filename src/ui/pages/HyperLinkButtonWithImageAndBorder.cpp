/*
 * Draws the border, then the picture over it, whole and centred; without a valid picture the
 * border stands alone.
 */
#include "ui/pages/HyperLinkButtonWithImageAndBorder.h"

#include "ui/pages/ButtonPainting.h"

namespace ui {

void HyperLinkButtonWithImageAndBorder::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::drawBorder(g, *this);
    if (image.isValid())
        g.drawImageWithin(image, 0, 0, getWidth(), getHeight(), juce::RectanglePlacement::centred);
}

}  // namespace ui
