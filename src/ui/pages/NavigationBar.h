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
    // Shows the button as the chosen one without invoking its command, for
    // choices made elsewhere (commands, keys); indices outside the bar are ignored.
    void selectButton(int index);
    // The chosen button; -1 when none is.
    int getSelectedButton() const;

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
