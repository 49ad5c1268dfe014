#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui {

// A bordered button with its caption and, right of it, an image, centred as
// one group; or the caption alone.
class ImageAndTextButtonWithBorder : public juce::Button {
public:
    static constexpr int kGap = 20;

    explicit ImageAndTextButtonWithBorder(const juce::String& name);

    // A null image is ignored. The image is reduced for the screen on every
    // resize; set it again to get the full-size image back.
    void setImage(const juce::Image& newImage, float heightRatio);
    void setTextOnly(bool shouldShowTextOnly);
    bool isTextOnly() const { return textOnly; }

    const juce::Image& getImage() const { return image; }

    struct Layout {
        int textX = 0;
        juce::Rectangle<int> imageBounds;
    };
    // Caption first, the gap, then the image, the group centred in the width.
    static Layout layoutGroup(int width, int height, int textWidth, float imageWidth, float imageHeight, bool textOnly);

    void resized() override;
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Image image;
    float imageHeightRatio = 0.0f;
    float imageAspect = 0.0f;
    float imageHeight = 0.0f;
    float imageWidth = 0.0f;
    int textX = 0;
    int imageX = 0;
    bool textOnly = false;
};

}  // namespace ui
