#include "ui/librarian/ContentImages.h"

namespace librarian {

juce::Image loadContentImage(const juce::String& path) {
    if (path.isEmpty() || path.endsWith("/") || !juce::File::isAbsolutePath(path))
        return {};
    return juce::ImageFileFormat::loadFrom(juce::File(path));
}

juce::Image centredSquare(const juce::Image& image) {
    if (!image.isValid())
        return {};
    const int side = juce::jmin(image.getWidth(), image.getHeight());
    return image.getClippedImage({(image.getWidth() - side) / 2, (image.getHeight() - side) / 2, side, side});
}

}  // namespace librarian
