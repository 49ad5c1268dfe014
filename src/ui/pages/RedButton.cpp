#include "ui/pages/RedButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

void RedButton::paintButton(juce::Graphics& g, bool, bool) {
    const bool cancel = getButtonText() == "Cancel";
    if (cancel) {
        buttonpainting::fillBody(g, *this, juce::Colour(0xffffffff));
        g.setColour(juce::Colour(kRed));
        g.drawRoundedRectangle(0.5f, 0.5f, static_cast<float>(getWidth() - 1), static_cast<float>(getHeight() - 1),
                               5.0f, 1.0f);
    } else {
        buttonpainting::fillBody(g, *this, juce::Colour(kRed));
    }
    if (!isEnabled())
        buttonpainting::fillBody(g, *this, juce::Colour(kDisabledBody));
    g.setColour(juce::Colour(cancel ? kRed : 0xffffffff));
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

}  // namespace ui
