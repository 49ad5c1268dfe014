/*
 * Draws each expected picture into one grid image and writes it out as a PNG for viewing. The list
 * of pictures fixes the number of rows. Each picture is loaded by name, shrunk to fit its cell if
 * needed, framed and captioned. The automatic checks cover only that the pictures load and the
 * sheet can be written.
 */
#include "ResourceTable.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

#include <gtest/gtest.h>

namespace {

// Every picture at once, each scaled into a cell with its name and size
// under it, on the application's background, for a person to judge.
TEST(ContactSheetTest, EveryPictureOnOneSheet) {
    juce::ScopedJuceInitialiser_GUI juce;
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);

    constexpr int columns = 8, cellW = 232, cellH = 196, pictureH = 160;
    const auto& pictures = expectedPictures();
    // Rounds up so that a partly filled last row gets its space: 17 pictures give (17 + 7) / 8 = 3
    // rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    juce::Image sheet(juce::Image::RGB, columns * cellW, rows * cellH, true);
    juce::Graphics g(sheet);
    g.fillAll(ui::palette::darkest);
    g.setFont(ui::makeSansFont12());

    for (size_t i = 0; i < pictures.size(); ++i) {
        const int x = static_cast<int>(i % columns) * cellW;
        const int y = static_cast<int>(i / columns) * cellH;
        const juce::Image image = ui::getImageResource(pictures[i].name);
        ASSERT_TRUE(image.isValid()) << pictures[i].name;
        const auto box = juce::Rectangle<int>(x + 6, y + 6, cellW - 12, pictureH)
                             .constrainedWithin(juce::Rectangle<int>(x + 6, y + 6, cellW - 12, pictureH));
        // The limit of 1 keeps small pictures at their own size. A 440x160 picture in the 220x160
        // box gets min(1, 0.5, 1) = 0.5 and is drawn at 220x80.
        const float fit = juce::jmin(1.0f, static_cast<float>(box.getWidth()) / image.getWidth(),
                                     static_cast<float>(box.getHeight()) / image.getHeight());
        const auto placed = box.withSizeKeepingCentre(juce::roundToInt(image.getWidth() * fit),
                                                      juce::roundToInt(image.getHeight() * fit));
        g.setColour(ui::palette::dark.withAlpha(0.5f));
        g.drawRect(box.expanded(2), 1);
        // The frame's colour is half transparent and images are drawn with the current opacity, so
        // without this the picture would come out faded.
        g.setOpacity(1.0f);
        g.drawImage(image, placed.toFloat(), juce::RectanglePlacement::stretchToFit);
        g.setColour(ui::palette::lightGrey);
        g.drawFittedText(juce::String(pictures[i].name) + "  " + juce::String(image.getWidth()) + "x" +
                             juce::String(image.getHeight()),
                         x + 2, y + pictureH + 12, cellW - 4, 20, juce::Justification::centred, 1);
    }
    EXPECT_TRUE(uitest::writeArtifact(sheet, "pictures-contact-sheet.png"));
}

}  // namespace
