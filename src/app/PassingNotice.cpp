/*
 * Shows one line of text in a rounded box and hides it again when its timer fires or withdraw is
 * called. placeIn measures the text held at that moment, so the box fits a new text only if it is
 * placed after show.
 */
#include "app/PassingNotice.h"

#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace app {

namespace {
constexpr int kSidePadding = 20;
}  // namespace

PassingNotice::PassingNotice(std::unique_ptr<framework::commandProtocol::TimerServiceIf> timerToUse)
    : timer(std::move(timerToUse)) {
    setInterceptsMouseClicks(false, false);
    setAlwaysOnTop(true);
    timer->setCallback([this](int id) {
        if (id == kHideTimer)
            withdraw();
    });
}

PassingNotice::~PassingNotice() {
    timer->stopTimer(kHideTimer);
}

void PassingNotice::show(const juce::String& newText) {
    text = newText;
    setVisible(true);
    repaint();
    timer->startTimer(kHideTimer, kShowMs);
}

void PassingNotice::withdraw() {
    // An early withdrawal finds the countdown still running, so it is stopped here as well.
    timer->stopTimer(kHideTimer);
    setVisible(false);
}

juce::Rectangle<int> PassingNotice::placeIn(juce::Rectangle<int> area, int topGap) const {
    const int textWidth = juce::roundToInt(std::ceil(ui::makeSansFont16().getStringWidthFloat(text)));
    // In an area 400 wide, a text of 500 gives the least of 560, 360 and 540, so 360. An area
    // under 40 gives a negative width, which becomes 0 in the rectangle.
    const int width = juce::jmin(kMaximumWidth, area.getWidth() - 2 * kSidePadding, textWidth + 2 * kSidePadding);
    return {area.getCentreX() - width / 2, area.getY() + topGap, juce::jmax(0, width), kHeight};
}

void PassingNotice::paint(juce::Graphics& g) {
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(ui::palette::blueTeal);
    g.fillRoundedRectangle(bounds, 6.0f);
    g.setColour(ui::palette::nearWhite);
    g.setFont(ui::makeSansFont16());
    g.drawFittedText(text, getLocalBounds().reduced(kSidePadding / 2, 0), juce::Justification::centred, 1);
}

}  // namespace app
