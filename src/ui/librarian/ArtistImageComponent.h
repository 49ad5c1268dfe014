#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace librarian {

// The artist's picture, drawn as a whole disc cut from its centred square;
// presets that are not the user's show a grey disc behind a missing picture.
class ArtistImageComponent : public juce::ImageComponent {
public:
    void setSourcePicture(const juce::Image& picture);
    const juce::Image& getSourcePicture() const { return sourcePicture; }
    void setIsUserPicture(bool isUser) { isUserPicture = isUser; }

    void paint(juce::Graphics& g) override;

private:
    juce::Image sourcePicture;
    bool isUserPicture = false;
    juce::Image squarePicture;
};

}  // namespace librarian
