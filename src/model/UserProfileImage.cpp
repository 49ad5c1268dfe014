/*
 * Imports a picture file as a user's profile image and finds it again later. No record of the
 * picture is kept apart from the file itself: store() and findPath() both derive the name from the
 * user id through getFileName(), so they must go on sharing it. store() goes from cheap checks to
 * costly ones and returns an empty string at the first that fails, before the image folder is
 * touched.
 */
#include "model/UserProfileImage.h"

#include "appdatabase/storage/OutsideImageDecoder.h"

#include <juce_graphics/juce_graphics.h>

namespace model {

namespace {

using appdatabase::OutsideImageDecoder;

// Keeps the proportions: 800 x 600 with a side of 400 becomes 533 x 400, the fraction being cut
// off. A square image takes the second path and becomes 400 x 400. Both dimensions must be above
// zero, which the header check in store() requires beforehand.
juce::Image scaleShorterSideTo(const juce::Image& image, int side) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    if (height < width)
        return image.rescaled(static_cast<int>(static_cast<float>(width) / static_cast<float>(height) * side), side,
                              juce::Graphics::mediumResamplingQuality);
    return image.rescaled(side, static_cast<int>(static_cast<float>(height) / static_cast<float>(width) * side),
                          juce::Graphics::mediumResamplingQuality);
}

}  // namespace

juce::String UserProfileImage::getFileName(const juce::String& userId, bool png) {
    return "UserProfileImage_" + userId + (png ? ".png" : ".jpg");
}

juce::String UserProfileImage::store(const juce::File& source, const juce::File& imageFolder,
                                     const juce::String& userId) {
    if (userId.isEmpty() || !source.existsAsFile() || source.getSize() >= kMaxFileBytes)
        return {};
    const juce::String extension = source.getFileExtension().toLowerCase();
    const bool png = extension == ".png";
    if (!png && extension != ".jpg" && extension != ".jpeg")
        return {};

    // Read once into memory, so the header check and the decoder work on the same bytes even if
    // the file changes meanwhile.
    juce::MemoryBlock bytes;
    if (!source.loadFileAsData(bytes))
        return {};
    const auto header = OutsideImageDecoder::readHeader(bytes.getData(), bytes.getSize());
    const auto expected = png ? OutsideImageDecoder::Format::png : OutsideImageDecoder::Format::jpeg;
    // The content must match the extension, so a PNG named ".jpg" is refused. The minimum of kSide
    // on both sides means that scaling does not have to enlarge a picture.
    if (header.format != expected || header.width < kSide || header.height < kSide)
        return {};
    const juce::Image image = OutsideImageDecoder::decode(bytes.getData(), bytes.getSize());
    if (!image.isValid())
        return {};

    const juce::Image scaled = scaleShorterSideTo(image, kSide);
    juce::MemoryOutputStream encoded;
    juce::PNGImageFormat pngFormat;
    juce::JPEGImageFormat jpegFormat;
    juce::ImageFileFormat& format = png ? static_cast<juce::ImageFileFormat&>(pngFormat) : jpegFormat;
    if (!format.writeImageToStream(scaled, encoded))
        return {};

    // The picture folder may not exist yet when no content picture came before.
    if (!imageFolder.createDirectory())
        return {};
    const juce::String fileName = getFileName(userId, png);
    const juce::File target = imageFolder.getChildFile(fileName);
    // A sibling lies in the same folder as the target, so the final move is a rename within one
    // directory. If either step fails, the leftover is removed.
    const juce::File temporary = target.getSiblingFile(fileName + ".new");
    if (!temporary.replaceWithData(encoded.getData(), encoded.getDataSize()) || !temporary.moveFileTo(target)) {
        temporary.deleteFile();
        return {};
    }
    // The picture of the other format is out of date now that this one is in place.
    imageFolder.getChildFile(getFileName(userId, !png)).deleteFile();
    return fileName;
}

juce::String UserProfileImage::findPath(const juce::File& imageFolder, const juce::String& userId) {
    if (userId.isEmpty() || !imageFolder.isDirectory())
        return {};
    // Same order as the documented preference: the JPEG wins if both files exist.
    for (const bool png : {false, true}) {
        const juce::File file = imageFolder.getChildFile(getFileName(userId, png));
        if (file.existsAsFile())
            return file.getFullPathName();
    }
    return {};
}

}  // namespace model
