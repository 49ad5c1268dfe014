#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// A guide shown in place of an empty list: a centred text and, for some, a
// picture below it of how to connect a product.
class GetStartedGuideBaseComponent : public juce::Component {
public:
    explicit GetStartedGuideBaseComponent(const juce::String& text);
    GetStartedGuideBaseComponent(const juce::String& text, const juce::Image& picture);

    void setText(const juce::String& text);
    juce::String getText() const { return textLabel.getText(); }
    const juce::Label* getTextLabel() const { return &textLabel; }
    // Null for the guides without a picture.
    juce::ImageComponent* getPictureComponent() const { return pictureComponent.get(); }

    void resized() override;

private:
    void setUpTextLabel();

    juce::Label textLabel;
    std::unique_ptr<juce::ImageComponent> pictureComponent;
};

}  // namespace librarian
