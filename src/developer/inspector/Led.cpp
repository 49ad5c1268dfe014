/*
 * Holds a lamp's state in three flags and a step counter: the setters change them, the timer
 * counts a fade down, and paint draws whatever they say at that moment.
 */
#include "developer/inspector/Led.h"

namespace developer::inspector {

void Led::setSteadyGreen() {
    lit = true;
    green = true;
    red = false;
    stopTimer();
    countdown = 0;
    repaint();
}

void Led::setSteadyRed() {
    lit = true;
    red = true;
    green = false;
    stopTimer();
    countdown = 0;
    repaint();
}

void Led::startFade() {
    green = false;
    red = false;
    // 760 / 20 gives 38 steps.
    countdown = kDurationMs / kIntervalMs;
    startTimer(kIntervalMs);
    repaint();
}

void Led::step() {
    // The timer is armed anew for each step, so it stays stopped once the count reaches 0.
    stopTimer();
    --countdown;
    if (countdown > 0)
        startTimer(kIntervalMs);
    repaint();
}

void Led::paint(juce::Graphics& g) {
    const auto bounds = getLocalBounds().toFloat();
    if (lit || countdown > 0) {
        if (green)
            g.setColour(juce::Colour(0xff008000));
        if (red)
            g.setColour(juce::Colour(0xffff0000));
    }
    if (lit) {
        g.fillEllipse(bounds);
    } else if (countdown > 0) {
        // Opacity follows the steps left: 19 of 38 gives 0.5.
        g.setOpacity(static_cast<float>(countdown) /
                     (static_cast<float>(kDurationMs) / static_cast<float>(kIntervalMs)));
        g.fillEllipse(bounds);
    }
    g.setColour(juce::Colour(0xffe8e8e8));
    g.drawEllipse(bounds, 1.5f);
}

}  // namespace developer::inspector
