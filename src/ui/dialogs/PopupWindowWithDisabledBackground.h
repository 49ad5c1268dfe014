#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// The full-size overlay that dims everything behind the dialog it centres and
// swallows the clicks outside it. It only points at its dialog: taking a
// dialog off never deletes it. Its owner shows and hides it.
class PopupWindowWithDisabledBackground : public juce::Component {
public:
    PopupWindowWithDisabledBackground();

    // Does nothing for a null dialog.
    void setContent(juce::Component* dialog, float newAlpha);
    juce::Component* getContent() const { return content; }
    float getAlpha() const { return alpha; }
    // The dimming colour for an alpha.
    static juce::Colour dimmingColour(float alpha);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Component* content = nullptr;
    float alpha = 0.6f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PopupWindowWithDisabledBackground)
};

}  // namespace ui
