/*
 * Keeps a row of buttons of which at most one is on, through a JUCE radio group. The constructor
 * fixes their number; captions, command ids and images follow by index, and an index without a
 * button is ignored. Resizing shares the width out equally.
 */
#include "ui/pages/NavigationBar.h"

namespace ui {

// Gives each bar its own group; starts at 1 because JUCE reads 0 as no group.
int NavigationBar::nextRadioGroupId = 1;

NavigationBar::NavigationBar(int numButtons, int selectedIndex) {
    for (int i = 0; i < numButtons; ++i) {
        auto* button = new NavigationBarButton();
        button->setRadioGroupId(nextRadioGroupId);
        button->setClickingTogglesState(true);
        // With an index outside the row, such as -1, no button starts on.
        if (i == selectedIndex)
            button->setToggleState(true, juce::dontSendNotification);
        int edges = 0;
        if (i < numButtons - 1)
            edges |= juce::Button::ConnectedOnRight;
        if (i > 0)
            edges |= juce::Button::ConnectedOnLeft;
        button->setConnectedEdges(edges);
        addAndMakeVisible(button);
        buttons.add(button);
    }
    ++nextRadioGroupId;
}

void NavigationBar::setButton(int index, const juce::String& caption, int commandId) {
    if (auto* button = buttons[index]) {
        button->setButtonText(caption);
        button->setCommandId(commandId);
    }
}

void NavigationBar::setButtonImages(const juce::Image& active, const juce::Image& inactive, int index) {
    if (auto* button = buttons[index])
        button->setImages(active, inactive);
}

void NavigationBar::selectButton(int index) {
    // Sends no click, yet JUCE still turns the group's other buttons off.
    if (auto* button = buttons[index])
        button->setToggleState(true, juce::dontSendNotification);
}

int NavigationBar::getSelectedButton() const {
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->getToggleState())
            return i;
    return -1;
}

juce::Rectangle<int> NavigationBar::getButtonBounds(int index, int count, int width, int height) {
    if (count <= 0)
        return {};
    const double share = static_cast<double>(width) / count;
    // Cut to whole pixels: width 100 with 3 buttons gives x 0, 33, 66, each 33 wide, one pixel
    // left over.
    return {static_cast<int>(index * share), 0, juce::jmax(0, static_cast<int>(share)), juce::jmax(0, height)};
}

void NavigationBar::resized() {
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds(getButtonBounds(i, buttons.size(), getWidth(), getHeight()));
}

}  // namespace ui
