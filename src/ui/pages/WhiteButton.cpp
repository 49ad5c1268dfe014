#include "ui/pages/WhiteButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

void WhiteButton::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::fillBody(g, *this, juce::Colours::white);
    g.setColour(palette::deepRed);
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

}  // namespace ui
