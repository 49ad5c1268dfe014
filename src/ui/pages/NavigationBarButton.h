#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// One radio-style button of a navigation bar: a click that leaves it on
// invokes its command, even when it was on already.
class NavigationBarButton : public juce::TextButton {
public:
    static constexpr juce::uint32 kInactiveCaptionColour = 0xff8499a3;

    void setCommandId(int id) { commandId = id; }
    int getCommandId() const { return commandId; }

    // Both images must be valid; otherwise nothing changes.
    void setImages(const juce::Image& active, const juce::Image& inactive);
    bool hasBothImages() const { return hasImages; }

    // Where the image goes: a quarter of the active image's pixel size,
    // centred across, one tenth of the height from the top.
    juce::Rectangle<int> getImageBounds() const;

    // The button's own paint runs first: it is what lets a clicked button up
    // again and stops its timer.
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
    void clicked() override;

private:
    int commandId = 0;
    juce::Image activeImage;
    juce::Image inactiveImage;
    bool hasImages = false;
};

}  // namespace ui
