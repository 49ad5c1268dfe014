#include "ui/lookandfeel/RoundedCorners.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Edge pixels go through the anti-aliasing, which may round a channel by one.
bool near(juce::Colour a, juce::Colour b) {
    return std::abs(a.getRed() - b.getRed()) <= 2 && std::abs(a.getGreen() - b.getGreen()) <= 2 &&
           std::abs(a.getBlue() - b.getBlue()) <= 2 && a.getAlpha() == b.getAlpha();
}

TEST(RoundedCornersTest, OnlyTheCornersOutsideTheRoundingTakeThePageColour) {
    const juce::Colour view{0xff0e222c};
    const juce::Colour page{0xff16323f};
    juce::Image image(juce::Image::ARGB, 60, 40, true);
    {
        juce::Graphics g(image);
        g.fillAll(view);
        ui::fillOutsideRoundedCorners(g, image.getBounds().toFloat(), 8.0f, page);
    }
    for (const auto& corner : {juce::Point<int>{0, 0}, {59, 0}, {0, 39}, {59, 39}})
        EXPECT_TRUE(near(image.getPixelAt(corner.x, corner.y), page)) << corner.toString();
    // The middle and the straight parts of every edge keep the view's colour.
    for (const auto& inside : {juce::Point<int>{30, 20}, {30, 0}, {30, 39}, {0, 20}, {59, 20}})
        EXPECT_TRUE(near(image.getPixelAt(inside.x, inside.y), view)) << inside.toString();
}

}  // namespace
