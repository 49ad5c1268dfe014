/*
 * Paints a dimming over whatever lies below and, when a text is set, a panel with it near the top.
 * setText() repaints only on a change, and paint() asks textPanel() for the place each time, so
 * the panel follows the shade's width.
 */
#include "ui/dialogs/BusyShade.h"

#include "ui/dialogs/PopupWindowWithDisabledBackground.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

namespace {
constexpr int kPanelWidth = 620;
constexpr int kPanelHeight = 78;
constexpr int kPanelTop = 24;
constexpr int kTextMargin = 16;
}  // namespace

BusyShade::BusyShade() {
    setInterceptsMouseClicks(true, false);
    setMouseCursor(juce::MouseCursor::WaitCursor);
}

void BusyShade::setText(const juce::String& newText) {
    if (newText == text)
        return;
    text = newText;
    repaint();
}

juce::Rectangle<int> BusyShade::textPanel(int width) {
    // A narrow shade shrinks the panel: at width 400 it is 368 wide from x 16, at 1000 it is 620
    // wide from x 190.
    const int panelWidth = juce::jmin(kPanelWidth, width - 2 * kTextMargin);
    return {(width - panelWidth) / 2, kPanelTop, panelWidth, kPanelHeight};
}

void BusyShade::paint(juce::Graphics& g) {
    g.fillAll(PopupWindowWithDisabledBackground::dimmingColour(kAlpha));
    if (text.isEmpty())
        return;
    const auto panel = textPanel(getWidth());
    g.setColour(palette::dark);
    g.fillRoundedRectangle(panel.toFloat(), 6.0f);
    g.setColour(palette::greyBlue);
    // Half a pixel inwards keeps the 1 pixel outline wholly inside the filled panel.
    g.drawRoundedRectangle(panel.toFloat().reduced(0.5f), 6.0f, 1.0f);
    g.setColour(palette::nearWhite);
    g.setFont(makeSansFont16());
    g.drawFittedText(text, panel.reduced(kTextMargin, 8), juce::Justification::centred, 3, 0.9f);
}

void BusyShade::visibilityChanged() {
    // The cursor changes at once, not at the next move of the mouse.
    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
}

}  // namespace ui
