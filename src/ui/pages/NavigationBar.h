#pragma once

#include "ui/pages/NavigationBarButton.h"

namespace ui {

// A row of navigation buttons forming one radio group of their own, each
// bound to an application command.
class NavigationBar : public juce::Component {
public:
    NavigationBar(int numButtons, int selectedIndex);

    // Indices outside the bar are ignored.
    void setButton(int index, const juce::String& caption, int commandId);
    void setButtonImages(const juce::Image& active, const juce::Image& inactive, int index);

    int getNumButtons() const { return buttons.size(); }
    NavigationBarButton* getButton(int index) const { return buttons[index]; }

    // Equal shares of the width, the full height.
    static juce::Rectangle<int> getButtonBounds(int index, int count, int width, int height);

    void resized() override;
    void paint(juce::Graphics&) override {}

private:
    juce::OwnedArray<NavigationBarButton> buttons;

    // The radio group of the next bar; message thread only.
    static int nextRadioGroupId;
};

}  // namespace ui
