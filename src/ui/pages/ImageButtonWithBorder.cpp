/*
 * The base class paints first and the border last, so the picture cannot cover it.
 */
#include "ui/pages/ImageButtonWithBorder.h"

#include "ui/pages/ButtonPainting.h"

namespace ui {

void ImageButtonWithBorder::paintButton(juce::Graphics& g, bool highlighted, bool down) {
    juce::ImageButton::paintButton(g, highlighted, down);
    buttonpainting::drawBorder(g, *this);
}

}  // namespace ui
