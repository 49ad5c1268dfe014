/*
 * Paints a caption and image as one centred group inside a rounded border. setImage keeps the
 * picture and its proportions, resized turns them into a drawn size, and paintButton passes that
 * size with the measured caption to layoutGroup. An image set after the last resize is therefore
 * drawn at the earlier size until resized runs again.
 */
#include "ui/pages/ImageAndTextButtonWithBorder.h"

#include "ui/lookandfeel/DownscaledImage.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

namespace ui {

ImageAndTextButtonWithBorder::ImageAndTextButtonWithBorder(const juce::String& name) : juce::Button(name) {}

void ImageAndTextButtonWithBorder::setImage(const juce::Image& newImage, float heightRatio) {
    // Returning here also keeps a null image's zero height out of the division below.
    if (!newImage.isValid())
        return;
    image = newImage;
    imageHeightRatio = heightRatio;
    imageAspect = static_cast<float>(newImage.getWidth()) / static_cast<float>(newImage.getHeight());
}

void ImageAndTextButtonWithBorder::setTextOnly(bool shouldShowTextOnly) {
    textOnly = shouldShowTextOnly;
    repaint();
}

ImageAndTextButtonWithBorder::Layout ImageAndTextButtonWithBorder::layoutGroup(int width, int height, int textWidth,
                                                                               float imageW, float imageH,
                                                                               bool onlyText) {
    Layout layout;
    if (onlyText) {
        layout.textX = width / 2 - textWidth / 2;
        return layout;
    }
    // With width 200, text 60 and image 40, the group is 120 wide: text starts at 100 - 60 = 40
    // and the image at 40 + 60 + 20 = 120, leaving 40 free on both sides.
    layout.textX = width / 2 - (textWidth + static_cast<int>(imageW) + kGap) / 2;
    layout.imageBounds = {layout.textX + textWidth + kGap, height / 2 - static_cast<int>(imageH / 2.0f),
                          static_cast<int>(imageW), static_cast<int>(imageH)};
    return layout;
}

void ImageAndTextButtonWithBorder::resized() {
    if (!image.isValid())
        return;
    imageHeight = static_cast<float>(getHeight()) * imageHeightRatio;
    imageWidth = imageHeight * imageAspect;
    // The reduced copy replaces the image, so the proportions come from imageAspect, taken from
    // the full-size picture, and don't drift as whole-pixel widths are cut.
    image = createDownscaledImage(image, static_cast<int>(imageWidth), getWholeDisplayScale(*this));
}

void ImageAndTextButtonWithBorder::paintButton(juce::Graphics& g, bool, bool) {
    const juce::Font font = makeSansFont16();
    g.setFont(font);
    g.setColour(isEnabled() ? palette::nearWhite : palette::greyBlue);
    // Rounded up, since a box narrower than the caption would make drawText end it in an ellipsis.
    const int textW = static_cast<int>(std::ceil(font.getStringWidthFloat(getButtonText())));
    const Layout layout = layoutGroup(getWidth(), getHeight(), textW, imageWidth, imageHeight, textOnly);
    textX = layout.textX;
    if (!textOnly) {
        imageX = layout.imageBounds.getX();
        if (image.isValid())
            g.drawImageWithin(image, imageX, layout.imageBounds.getY(), layout.imageBounds.getWidth(),
                              layout.imageBounds.getHeight(), juce::RectanglePlacement::centred);
    }
    g.drawText(getButtonText(), textX, 0, textW, getHeight(), juce::Justification::left, true);
    g.setColour(palette::blueTeal);
    g.drawRoundedRectangle(1.0f, 1.0f, static_cast<float>(getWidth() - 2), static_cast<float>(getHeight() - 2), 6.0f,
                           1.0f);
}

}  // namespace ui
