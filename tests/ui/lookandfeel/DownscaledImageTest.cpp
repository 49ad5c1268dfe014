/*
 * Checks the reduction of pictures in steps: first the list of sizes computed for it, then the
 * image that results. Step lists are tested alone with plain numbers, including input that must
 * give no steps. The image tests then show that no steps means getting the input itself back.
 */
#include "ui/lookandfeel/DownscaledImage.h"

#include <gtest/gtest.h>

namespace {

// Uses a square source, so the widths alone describe the steps.
std::vector<int> widths(int w0, int size, int scale) {
    std::vector<int> result;
    for (const auto& step : ui::getDownscaleSteps(w0, w0, size, scale))
        result.push_back(step.x);
    return result;
}

TEST(DownscaleStepsTest, HalvesUntilTheLastStepLandsOnTheTarget) {
    struct Case {
        int w0, size, scale;
        std::vector<int> steps;
    };
    // The last width is size times scale, and each earlier one is double the next, as long as it
    // stays below the source width. For 1000 to 100 that gives 100, 200, 400 and 800; 1600 would
    // be too large.
    const Case cases[] = {
        {192, 48, 1, {96, 48}},                // a quarter: two steps
        {192, 48, 2, {96}},                    // half: one step
        {192, 120, 1, {120}},                  // above half: straight to the target
        {1000, 300, 1, {600, 300}},            // 0.3: 0.6 then 0.3
        {1000, 100, 1, {800, 400, 200, 100}},  // 0.1: four steps
        {192, 200, 1, {}},                     // never enlarges
        {192, 192, 1, {}},                     // already there
        {192, 0, 1, {}},                       // no target
        {192, -5, 1, {}},
        {192, 48, 0, {}},  // a display scale below 1
        {0, 48, 1, {}},    // no width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juce::String(c.w0) + " to " + juce::String(c.size) + " x" + juce::String(c.scale));
        EXPECT_EQ(widths(c.w0, c.size, c.scale), c.steps);
    }
}

TEST(DownscaleStepsTest, HeightFollowsInProportionAndNeverVanishes) {
    const auto steps = ui::getDownscaleSteps(400, 100, 50, 1);
    ASSERT_EQ(steps.size(), 3u);
    // The widths run 200, 100, 50. The exact height would be 12.5 and ends as 12.
    EXPECT_EQ(steps.back(), juce::Point<int>(50, 12));
    const auto flat = ui::getDownscaleSteps(1000, 2, 10, 1);
    ASSERT_FALSE(flat.empty());
    // In proportion the height would be 0.02, but it is held at one pixel so that the image stays
    // valid.
    EXPECT_EQ(flat.back().y, 1);
}

TEST(CreateDownscaledImageTest, ReducesOrReturnsTheInputUnchanged) {
    juce::Image source(juce::Image::ARGB, 192, 192, true);
    source.clear(source.getBounds(), juce::Colours::orange);

    const juce::Image quarter = ui::createDownscaledImage(source, 48, 1);
    EXPECT_EQ(quarter.getWidth(), 48);
    EXPECT_EQ(quarter.getHeight(), 48);
    EXPECT_EQ(quarter.getPixelAt(24, 24), juce::Colours::orange);
    EXPECT_EQ(ui::createDownscaledImage(source, 48, 2).getWidth(), 96);

    for (int size : {200, 0}) {
        const juce::Image same = ui::createDownscaledImage(source, size, 1);
        // The same pixel data means that no copy was made, both for a target above 192 and for no
        // target.
        EXPECT_EQ(same.getPixelData(), source.getPixelData());
    }
    EXPECT_FALSE(ui::createDownscaledImage(juce::Image(), 48, 1).isValid());
}

}  // namespace
