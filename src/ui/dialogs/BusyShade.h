#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// Lies over the pages while the window waits for the pedal's answers: a light
// dimming, so the pages are visibly out of reach, and the wait cursor; it
// takes the clicks meant for what is below. While a wait has something to
// say (what the window waits for, and for how long), it says so on a panel
// at the window's top, clear of the dialogs. Its owner shows and hides it.
class BusyShade : public juce::Component {
public:
    // Lighter than a dialog's overlay: the pages stay readable.
    static constexpr float kAlpha = 0.3f;

    BusyShade();

    // The text of the panel; none for an empty text.
    void setText(const juce::String& text);
    const juce::String& getText() const { return text; }
    // Where the panel with the text lies on a shade of that size.
    static juce::Rectangle<int> textPanel(int width);

    void paint(juce::Graphics& g) override;
    void visibilityChanged() override;

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(BusyShade)
};

}  // namespace ui
