#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The full-size overlay that dims everything behind the dialog it centres and
// swallows the clicks outside it and every key its dialog leaves: nothing
// behind it acts while it is up. Escape cancels the dialog, Return presses its
// default button (or the button that has the keyboard), Space the button that
// has the keyboard; Tab and Shift+Tab go round the dialog's parts, each
// showing the focus ring. A dialog that shows gets the keyboard (its name
// field, or the overlay); when the overlay hides, the keyboard goes back to
// where it was.
// It only points at its dialog: taking a dialog off never deletes it. Its
// owner shows and hides it.
class PopupWindowWithDisabledBackground : public juce::Component,
                                          private juce::KeyListener,
                                          private juce::FocusChangeListener {
public:
    PopupWindowWithDisabledBackground();
    ~PopupWindowWithDisabledBackground() override;

    // Does nothing for a null dialog.
    void setContent(juce::Component* dialog, float newAlpha);
    juce::Component* getContent() const { return content; }
    float getAlpha() const { return alpha; }
    // The dimming colour for an alpha.
    static juce::Colour dimmingColour(float alpha);

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void visibilityChanged() override;

private:
    // Keys that reach the window without passing the overlay: nothing had
    // the keyboard (the window has just got it back, say).
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;
    // The keyboard given back to a part behind the overlay comes back to the dialog.
    void globalFocusChanged(juce::Component* focused) override;
    void focusContent();
    void listenToWindow(bool listen);

    juce::Component* content = nullptr;
    juce::Component::SafePointer<juce::Component> focusBeforeShowing;
    juce::Component::SafePointer<juce::Component> listenedWindow;
    float alpha = 0.6f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PopupWindowWithDisabledBackground)
};

}  // namespace ui
