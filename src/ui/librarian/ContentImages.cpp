#include "ui/librarian/ContentImages.h"

#include "appdatabase/storage/OutsideImageDecoder.h"

namespace librarian {

namespace {

// As large as a downloaded content picture may be. Downloads are stored at
// most 1024 pixels wide and high; the pixel cap leaves room for the shipped
// pictures and refuses, from the header alone, a file that would hold the
// message thread for long.
constexpr juce::int64 kMaxPictureFileBytes = 64 * 1024 * 1024;
constexpr juce::int64 kMaxPicturePixels = 2048 * 2048;

}  // namespace

juce::File contentImageFile(const juce::String& path) {
    if (path.isEmpty() || path.endsWith("/") || !juce::File::isAbsolutePath(path))
        return {};
    return juce::File(path);
}

juce::Image loadContentImage(const juce::String& path) {
    const juce::File file = contentImageFile(path);
    if (file == juce::File())
        return {};
    return appdatabase::OutsideImageDecoder::decodeFile(file, kMaxPictureFileBytes, kMaxPicturePixels);
}

juce::Image centredSquare(const juce::Image& image) {
    if (!image.isValid())
        return {};
    const int side = juce::jmin(image.getWidth(), image.getHeight());
    return image.getClippedImage({(image.getWidth() - side) / 2, (image.getHeight() - side) / 2, side, side});
}

}  // namespace librarian
