#include "ui/librarian/ArtistImageComponent.h"

#include "ui/librarian/ContentImages.h"
#include "ui/lookandfeel/Palette.h"

#include <algorithm>

namespace librarian {

// The square is cut once per picture, not on every paint.
void ArtistImageComponent::setSourcePicture(const juce::Image& picture) {
    sourcePicture = picture;
    squarePicture = centredSquare(picture);
}

void ArtistImageComponent::paint(juce::Graphics& g) {
    // The whole disc, as large as the component allows, centred: never cut
    // at an edge.
    const auto disc = getLocalBounds().toFloat().withSizeKeepingCentre(
        static_cast<float>(std::min(getWidth(), getHeight())), static_cast<float>(std::min(getWidth(), getHeight())));
    if (disc.isEmpty())
        return;
    if (!isUserPicture) {
        g.setColour(ui::palette::greyBlue);
        g.fillEllipse(disc);
    }
    juce::Path circle;
    circle.addEllipse(disc);
    g.reduceClipRegion(circle);

    if (squarePicture.isValid() && !g.isClipEmpty()) {
        const float scale = disc.getWidth() / static_cast<float>(squarePicture.getWidth());
        g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
        g.drawImageTransformed(squarePicture, juce::AffineTransform::scale(scale).translated(disc.getX(), disc.getY()));
    }
}

}  // namespace librarian
