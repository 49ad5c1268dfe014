/*
 * Checks how the expression pedal window turns a block of 16 numbers into four ramps, a footswitch
 * caption and a pedal marker. setMappings takes the block and the footswitch index;
 * setPedalPosition only stores a position, which the graph shows after the next setMappings. Most
 * geometry is checked through rampOf, which scales a mapping to a given width and height.
 */
#include "ui/editor/ExprPedalMappingsWindow.h"

#include "ui/ComponentRendering.h"

#include <gtest/gtest.h>

namespace ui::editor {
namespace {

class ExprPedalMappingsWindowTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    // Declared after the initialiser, so the window is built once JUCE is up and destroyed before
    // it shuts down.
    ExprPedalMappingsWindow window;
};

TEST_F(ExprPedalMappingsWindowTest, BeforeAnyCurvesEverythingLiesOnTheBottomEdge) {
    window.setSize(635, 425);
    auto& content = window.getContent();
    EXPECT_EQ(content.footswitchLabel.getText(), "FOOTSWITCH ");
    EXPECT_EQ(content.graph.getBounds(), juce::Rectangle<int>(15, 30, 605, 270));
    for (const auto& m : content.graph.mappings) {
        // Pixel rows count downwards, so a value of 0 lies at y = 270, the full height.
        const auto ramp = mappingWindow::rampOf(m, 605, 270);
        EXPECT_EQ(ramp.start.y, 270.0f);
        EXPECT_EQ(ramp.end.y, 270.0f);
    }
}

TEST_F(ExprPedalMappingsWindowTest, RampsAndCaptions) {
    const ExprPedalMapping backwards{900, 100, 1023, 0};
    // A width of 1023 maps each position to the same x. The start stays at 900 and the end at 100:
    // the two are not sorted.
    const auto ramp = mappingWindow::rampOf(backwards, 1023, 100);
    EXPECT_EQ(ramp.start, juce::Point<float>(900.0f, 0.0f));  // 1023 on the top edge
    EXPECT_EQ(ramp.end, juce::Point<float>(100.0f, 100.0f));  // 0 on the bottom edge
    // Ten-bit values; anything above is the top.
    EXPECT_EQ(mappingWindow::rampOf({0, 5000, 0, 65535}, 1023, 100).end, juce::Point<float>(1023.0f, 0.0f));

    // Four numbers per mapping: start position, end position, start value, end value. The second
    // group, 100, 500, 900, 300, thus gives mapping 1 a start value of 900.
    const uint16_t block[16] = {0, 1023, 0, 1023, 100, 500, 900, 300, 0, 0, 0, 0, 10, 20, 30, 40};
    // The order of the cases matters: -1 and 3 name no footswitch and must keep the caption left
    // by index 1, until index 2 changes it.
    for (const auto& [index, caption] : {std::pair{1, "Footswitch B"}, std::pair{-1, "Footswitch B"},
                                         std::pair{3, "Footswitch B"}, std::pair{2, "Footswitch C"}}) {
        window.setMappings(block, index);
        EXPECT_EQ(window.getContent().footswitchLabel.getText(), caption);
    }
    EXPECT_EQ(window.getContent().graph.mappings[1].startValue, 900);
    EXPECT_EQ(window.getContent().graph.mappings[3].endValue, 40);
}

TEST_F(ExprPedalMappingsWindowTest, ThePedalPositionMovesTheMarkerWithTheNextCurves) {
    const uint16_t block[16] = {};
    window.setPedalPosition(1023);
    EXPECT_EQ(window.getContent().graph.markerPosition(), 0.0f);
    window.setMappings(block, 0);
    EXPECT_EQ(window.getContent().graph.markerPosition(), 1.0f);
    window.setPedalPosition(-1);  // outside ten bits: the far end
    window.setMappings(block, 0);
    EXPECT_EQ(window.getContent().graph.markerPosition(), 1.0f);
}

// The ramp from the bottom left to the top right corner shows its end points whole.
TEST_F(ExprPedalMappingsWindowTest, PointsAtTheEndsOfTheRangeAreDrawnWhole) {
    // All four mappings run over the full range, which puts their end points in two corners of the
    // plot.
    const uint16_t block[16] = {0, 1023, 0, 1023, 0, 1023, 0, 1023, 0, 1023, 0, 1023, 0, 1023, 0, 1023};
    window.setMappings(block, 0);
    window.setSize(635, 425);
    auto& graph = window.getContent().graph;
    const auto image = uitest::render(graph, juce::Colours::black);
    const auto plot = graph.plotArea();
    // The plot must keep a margin of at least one point radius on every side, or the corner points
    // would be cut off.
    const float radius = static_cast<float>(graph.pointDiameter) / 2.0f;
    EXPECT_GE(plot.getY() - radius, 0.0f);
    EXPECT_GE(plot.getX() - radius, 0.0f);
    EXPECT_LE(plot.getRight() + radius, static_cast<float>(graph.getWidth()));
    EXPECT_LE(plot.getBottom() + radius, static_cast<float>(graph.getHeight()));
    // The ring of the top right point, above and right of its centre.
    const auto ring = [&](float x, float y) { return image.getPixelAt(juce::roundToInt(x), juce::roundToInt(y)); };
    // Samples 1.5 pixels inside the point's outer edge; on the black background a brightness above
    // 0.3 can only come from something drawn there.
    EXPECT_GT(ring(plot.getRight(), plot.getY() - radius + 1.5f).getBrightness(), 0.3f);
    EXPECT_GT(ring(plot.getRight() + radius - 1.5f, plot.getY()).getBrightness(), 0.3f);
    EXPECT_GT(ring(plot.getX(), plot.getBottom() + radius - 1.5f).getBrightness(), 0.3f);
}

TEST_F(ExprPedalMappingsWindowTest, Screenshot) {
    const uint16_t block[16] = {0, 1023, 0, 1023, 200, 800, 900, 300, 100, 600, 200, 700, 400, 1000, 500, 100};
    // Set before the mappings, since the marker moves only with the next setMappings.
    window.setPedalPosition(512);
    window.setMappings(block, 0);
    window.setSize(635, 425);
    EXPECT_TRUE(uitest::writeArtifact(uitest::render(window, juce::Colour(0xff16323f)), "editor-expression-pedal.png"));
}

}  // namespace
}  // namespace ui::editor
