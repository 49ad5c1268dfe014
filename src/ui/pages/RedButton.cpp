/*
 * Paints the dialog button in layers: body, Cancel outline, disabled body, default mark, caption.
 * The caption itself selects the Cancel look, so changing the text changes the colours as well.
 */
#include "ui/pages/RedButton.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/lookandfeel/qz_LookAndFeel.h"
#include "ui/pages/ButtonPainting.h"

namespace ui {

void RedButton::setDefault(bool isDefault) {
    if (isDefaultButton == isDefault)
        return;
    isDefaultButton = isDefault;
    repaint();
}

void RedButton::paintButton(juce::Graphics& g, bool, bool) {
    const bool cancel = getButtonText() == "Cancel";
    if (cancel) {
        buttonpainting::fillBody(g, *this, juce::Colours::white);
        g.setColour(palette::deepRed);
        // The half-pixel inset keeps the one-pixel stroke inside the button: at width 100 it is
        // centred on 0.5 and 99.5.
        g.drawRoundedRectangle(0.5f, 0.5f, static_cast<float>(getWidth() - 1), static_cast<float>(getHeight() - 1),
                               5.0f, 1.0f);
    } else {
        buttonpainting::fillBody(g, *this, palette::deepRed);
    }
    // Comes after both branches, so a disabled Cancel button turns pale too.
    if (!isEnabled())
        buttonpainting::fillBody(g, *this, palette::paleRed);
    const auto ink = cancel ? palette::deepRed : juce::Colours::white;
    // Under any other look-and-feel the button is drawn without the mark.
    if (isDefaultButton && isEnabled())
        if (auto* lookAndFeel = dynamic_cast<qz_LookAndFeel*>(&getLookAndFeel()))
            lookAndFeel->drawDefaultButtonMark(g, *this, ink);
    g.setColour(ink);
    g.setFont(makeSansFont16());
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

}  // namespace ui
