#include "ui/pages/WhiteButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/pages/ButtonPainting.h"
#include "ui/pages/RedButton.h"

namespace ui {

void WhiteButton::paintButton(juce::Graphics& g, bool, bool) {
    buttonpainting::fillBody(g, *this, juce::Colour(0xffffffff));
    g.setColour(juce::Colour(RedButton::kRed));
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

}  // namespace ui
