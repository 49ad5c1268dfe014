#include "ui/pages/WhiteButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

void WhiteButton::paintButton(juce::Graphics& g, bool, bool) {
    // Pale while it takes no clicks, as the red buttons are.
    buttonpainting::fillBody(g, *this, isEnabled() ? juce::Colours::white : palette::paleRed);
    g.setColour(palette::deepRed);
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

}  // namespace ui
