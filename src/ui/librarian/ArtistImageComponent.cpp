#include "ui/librarian/ArtistImageComponent.h"

#include "ui/librarian/ContentImages.h"
#include "ui/lookandfeel/Palette.h"

namespace librarian {

// The square is cut once per picture, not on every paint.
void ArtistImageComponent::setSourcePicture(const juce::Image& picture) {
    sourcePicture = picture;
    squarePicture = centredSquare(picture);
}

void ArtistImageComponent::paint(juce::Graphics& g) {
    const int w = getWidth();
    const int h = getHeight();
    if (!isUserPicture) {
        g.setColour(ui::palette::greyBlue);
        g.fillEllipse(0.0f, 0.0f, static_cast<float>(h), static_cast<float>(h));
    }
    juce::Path oval;
    oval.addEllipse(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    g.reduceClipRegion(oval);
    juce::Path circle;
    circle.addEllipse(0.0f, 0.0f, static_cast<float>(h), static_cast<float>(h));
    g.reduceClipRegion(circle);

    if (squarePicture.isValid() && !g.isClipEmpty()) {
        const float scale = static_cast<float>(h) / static_cast<float>(squarePicture.getWidth());
        g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
        g.drawImageTransformed(squarePicture, juce::AffineTransform::scale(scale));
    }
}

}  // namespace librarian
