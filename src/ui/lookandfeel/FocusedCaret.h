#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A text field's caret that blinks only while its field has the keyboard
// focus. The toolkit's own caret keeps its blink timer running for every
// field that ever laid out its text, hidden pages' fields included, so an
// application with a dozen fields woke dozens of times a second while nobody
// used it. This one stops at the first blink its field is not focused for,
// and starts again when the field places it (on focus, typing or a click).
// As on the desktops, a caret left alone stops blinking after a few seconds
// and stays shown, so a page that waits for typing lets the application
// sleep.
class FocusedCaret : public juce::CaretComponent {
public:
    static constexpr int kBlinkIntervalMs = 380;
    // About five seconds of blinking after the field last placed the caret.
    static constexpr int kBlinksBeforeRest = 13;

    explicit FocusedCaret(juce::Component* keyFocusOwner);

    void setCaretPosition(const juce::Rectangle<int>& characterArea) override;

    bool isBlinking() const { return blink.isTimerRunning(); }

private:
    bool ownerHasFocus() const;
    bool shouldBeShown() const;
    void blinkOnce();

    class Blink : public juce::Timer {
    public:
        explicit Blink(FocusedCaret& caret) : caret(caret) {}
        void timerCallback() override { caret.blinkOnce(); }

    private:
        FocusedCaret& caret;
    };

    juce::Component* owner;
    Blink blink{*this};
    int blinksSincePlaced = 0;
};

}  // namespace ui
