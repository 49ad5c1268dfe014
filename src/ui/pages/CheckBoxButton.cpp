/*
 * Draws a check box by handing the shared toggle painter a callback for the mark, which runs
 * before paintToggle returns and so may capture the graphics context by reference.
 */
#include "ui/pages/CheckBoxButton.h"

#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

void CheckBoxButton::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::paintToggle(g, *this, juce::Colours::black, [this, &g](float middle) {
        g.setColour(palette::darkest);
        g.drawRoundedRectangle(1.5f, middle - 10.0f, 20.0f, 20.0f, 2.0f, 1.5f);
        if (getToggleState()) {
            g.setColour(palette::skyBlue);
            // Centred in the outline: 4.8 + 13.4 / 2 and 1.5 + 20 / 2 both give 11.5.
            g.fillRoundedRectangle(4.8f, middle - 6.7f, 13.4f, 13.4f, 1.5f);
        }
    });
}

}  // namespace ui
