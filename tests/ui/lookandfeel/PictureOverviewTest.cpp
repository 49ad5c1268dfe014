#include "ResourceTable.h"
#include "ui/ComponentRendering.h"
#include "ui/lookandfeel/EmbeddedResources.h"
#include "ui/lookandfeel/Fonts.h"
#include "ui/lookandfeel/Palette.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCellW = 232, kCellH = 196, kPictureH = 160;

// Draws the pictures into a grid of cells, each scaled into its cell with
// its name and pixel size under it, on the application's background.
juce::Image drawOverview(const std::vector<std::pair<juce::String, juce::Image>>& pictures, int columns) {
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    juce::Image overview(juce::Image::RGB, columns * kCellW, rows * kCellH, true);
    juce::Graphics g(overview);
    g.fillAll(ui::palette::darkest);
    g.setFont(ui::makeSansFont12());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, image] = pictures[i];
        const int x = static_cast<int>(i % columns) * kCellW;
        const int y = static_cast<int>(i / columns) * kCellH;
        const juce::Rectangle<int> box(x + 6, y + 6, kCellW - 12, kPictureH);
        const float fit = juce::jmin(1.0f, static_cast<float>(box.getWidth()) / image.getWidth(),
                                     static_cast<float>(box.getHeight()) / image.getHeight());
        const auto placed = box.withSizeKeepingCentre(juce::roundToInt(image.getWidth() * fit),
                                                      juce::roundToInt(image.getHeight() * fit));
        g.setColour(ui::palette::dark.withAlpha(0.5f));
        g.drawRect(box.expanded(2), 1);
        g.setOpacity(1.0f);
        g.drawImage(image, placed.toFloat(), juce::RectanglePlacement::stretchToFit);
        g.setColour(ui::palette::lightGrey);
        g.drawFittedText(name + "  " + juce::String(image.getWidth()) + "x" + juce::String(image.getHeight()), x + 2,
                         y + kPictureH + 12, kCellW - 4, 20, juce::Justification::centred, 1);
    }
    return overview;
}

// Every picture at once, each scaled into a cell with its name and size
// under it, on the application's background, for a person to judge.
TEST(PictureOverviewTest, EveryPictureInOneOverview) {
    juce::ScopedJuceInitialiser_GUI juce;
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);

    std::vector<std::pair<juce::String, juce::Image>> pictures;
    for (const auto& picture : expectedPictures()) {
        pictures.emplace_back(picture.name, ui::getImageResource(picture.name));
        ASSERT_TRUE(pictures.back().second.isValid()) << picture.name;
    }
    const juce::Image overview = drawOverview(pictures, 8);
    EXPECT_TRUE(uitest::writeArtifact(overview, "pictures-overview.png"));
}

// The pictures of the shipped content library: product fronts and cards,
// artist portraits, effect badges, overlays and select types.
TEST(PictureOverviewTest, EveryContentPictureInOneOverview) {
    juce::ScopedJuceInitialiser_GUI juce;
    ASSERT_GT(juce::Font::findAllTypefaceNames().size(), 0);
    std::vector<std::pair<juce::String, juce::Image>> pictures;
    for (const auto& file :
         juce::File(SONOCRAFT_CONTENT_PICTURES_DIR)
             .findChildFiles(juce::File::findFiles, false, "*.png", juce::File::FollowSymlinks::no)) {
        pictures.emplace_back(file.getFileNameWithoutExtension(), juce::ImageFileFormat::loadFrom(file));
        ASSERT_TRUE(pictures.back().second.isValid()) << file.getFullPathName();
    }
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_GE(pictures.size(), 200u);
    EXPECT_TRUE(uitest::writeArtifact(drawOverview(pictures, 12), "content-pictures-overview.png"));
}

}  // namespace
