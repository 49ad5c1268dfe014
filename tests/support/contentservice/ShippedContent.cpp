/*
 * Copies the shipped XML content into a folder, changing each picture address from the fixed image
 * base to the given local host. On request it also writes one generated picture under every name
 * those addresses use. ContentUpdaterFixture calls it before each test, without a picture folder.
 */
#include "contentservice/ShippedContent.h"

#include <juce_graphics/juce_graphics.h>

namespace contentservice {

namespace {

constexpr const char* kShippedImageBase = "https://content.sonocraft.example/img/";

}  // namespace

juce::MemoryBlock makePicture() {
    juce::Image image(juce::Image::ARGB, 6, 4, true);
    image.clear(image.getBounds(), juce::Colours::teal);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream(image, out);
    return out.getMemoryBlock();
}

bool writeShippedContent(const juce::File& folder, const juce::String& host, const juce::File& pictureFolder) {
    // The first failure ends the work with false and may leave some of the files written.
    if (!folder.createDirectory().wasOk() ||
        (pictureFolder != juce::File() && !pictureFolder.createDirectory().wasOk()))
        return false;
    const auto picture = makePicture();
    const juce::String base(kShippedImageBase);
    for (const auto& shipped :
         juce::File(SONOCRAFT_CONTENT_FOLDER).findChildFiles(juce::File::findFiles, false, "*.xml")) {
        const auto text = shipped.loadFileAsString();
        if (pictureFolder != juce::File())
            for (int at = text.indexOf(base); at >= 0; at = text.indexOf(at + 1, base)) {
                // The name runs from the end of the base to the next "<": base, "amp.png" and a
                // closing tag give "amp.png". A name that occurs twice is simply written again.
                const auto name = text.substring(at + base.length()).upToFirstOccurrenceOf("<", false, false);
                if (!pictureFolder.getChildFile(name).replaceWithData(picture.getData(), picture.getSize()))
                    return false;
            }
        // Only the base is replaced, so the name behind it survives and amp.png is then requested
        // under /files/.
        if (!folder.getChildFile(shipped.getFileName())
                 .replaceWithText(text.replace(base, "http://" + host + "/files/")))
            return false;
    }
    return true;
}

}  // namespace contentservice
