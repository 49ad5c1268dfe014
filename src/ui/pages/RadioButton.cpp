/*
 * Draws the radio mark as a ring and, when the button is on, a dot inside it, at the height
 * paintToggle passes in.
 */
#include "ui/pages/RadioButton.h"

#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

void RadioButton::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::paintToggle(g, *this, palette::nearWhite, [this, &g](float middle) {
        g.setColour(palette::darkest);
        g.drawEllipse(1.5f, middle - 10.0f, 20.0f, 20.0f, 3.0f);
        if (getToggleState()) {
            g.setColour(palette::skyBlue);
            // Shares the ring's centre: 6.5 + 5 and 1.5 + 10 are both 11.5.
            g.fillEllipse(6.5f, middle - 5.0f, 10.0f, 10.0f);
        }
    });
}

}  // namespace ui
