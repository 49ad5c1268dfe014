#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// Lies over the whole window while it waits for the pedal's answers: a light
// dimming, so the pages are visibly out of reach, and the wait cursor; it
// takes the clicks meant for what is below. Its owner shows and hides it.
class BusyShade : public juce::Component {
public:
    // Lighter than a dialog's overlay: the pages stay readable.
    static constexpr float kAlpha = 0.3f;

    BusyShade();

    void paint(juce::Graphics& g) override;
    void visibilityChanged() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BusyShade)
};

}  // namespace ui
