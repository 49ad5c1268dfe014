#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The card every dialog is drawn on: a dark header split along its diagonal
// over a white body, rounded at the outer corners. Shown on the overlay,
// never as a window of its own.
class DialogBase : public juce::Component {
public:
    DialogBase();

    float getHeaderProportion() const { return headerProportion; }
    void setHeaderProportion(float proportion) { headerProportion = proportion; }
    float getBodyProportion() const { return 1.0f - headerProportion; }

    // The header's height: height times the header proportion.
    float getHeaderHeight() const { return static_cast<float>(getHeight()) * headerProportion; }

    // Applies a size at the current position.
    void setDialogSize(int width, int height) { setBounds(getX(), getY(), width, height); }

    // Escape: what the dialog's cancelling button does, or, for a prompt
    // without buttons, the dialog simply goes.
    virtual void dismiss();
    // Return: what the dialog's only usable button does; nothing by default.
    virtual void confirm() {}
    // The part that takes the keyboard when the dialog shows; null leaves it
    // with the overlay.
    virtual juce::Component* getInitialFocus() { return nullptr; }

    void paint(juce::Graphics& g) override;

protected:
    // A white title fitted into the header, for the prompts without buttons.
    void paintHeaderTitle(juce::Graphics& g, const juce::String& title) const;

private:
    float headerProportion = 0.7f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DialogBase)
};

}  // namespace ui
