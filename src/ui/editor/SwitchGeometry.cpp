/*
 * Derives thumb, track and label rectangles from fixed ratios and a 33 pixel track, and moves and
 * paints the thumbs. The component's size affects only the labels and the on/off switch's vertical
 * position, so tracks and thumbs keep their size.
 */
#include "ui/editor/SwitchGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

namespace ui::editor {
namespace {

constexpr float kTrackRatio = 0.4848485f;       // short side / long side of a track
constexpr float kThumbToTrack = 0.8541667f;     // thumb size / track's short side
constexpr float kOnOffThumbRatio = 0.9318182f;  // thumb width / height
constexpr float kDipThumbRatio = 1.0731708f;    // thumb height / width
constexpr int kAnimationMs = 150;

}  // namespace

OnOffGeometry OnOffGeometry::compute(int width, int height) {
    OnOffGeometry g;
    g.trackTop = height / 2;
    g.trackWidth = (int)(kTrackHeight / kTrackRatio);
    g.label = {0, 0, width, height / 2};
    const int a = (int)std::ceil(kTrackHeight * kThumbToTrack);
    const int b = (int)(a / kOnOffThumbRatio);
    // With a 68 wide track, a is 29 and b is 31, so xOff is 3 and xOn is 36. The + 2 makes up for
    // b being the height, not the width, and leaves 3 pixels free at either end.
    const int xOff = (g.trackWidth - 2 * b) / 3 + 1;
    const int xOn = g.trackWidth - xOff - b + 2;
    const int y = (int)std::floor((kTrackHeight - a) / 2.0 + height / 2) - 1;
    g.thumbOff = {xOff, y, a, b};
    g.thumbOn = {xOn, y, a, b};
    return g;
}

DipSwitchGeometry DipSwitchGeometry::compute(int width, int) {
    DipSwitchGeometry g;
    g.trackLength = (int)(kTrackWidth / kTrackRatio);
    const int thumbHeight = (int)std::ceil(kThumbToTrack * kTrackWidth);
    const int thumbWidth = (int)(thumbHeight / kDipThumbRatio);
    // 68 - 27 + 22 gives 63, level with the lower label.
    const int yOff = g.trackLength - thumbWidth + 22;
    g.thumbOn = {3, 31, thumbWidth, thumbHeight};
    g.thumbOff = {3, yOff, thumbWidth, thumbHeight};
    const int labelX = kTrackWidth + 16;
    // At width 300 this is 100 - 21 = 79; it is positive only from width 66.
    const int labelWidth = width / 3 - (kTrackWidth / 2 + 5);
    g.upperLabel = {labelX, 28, labelWidth, kTrackWidth};
    g.lowerLabel = {labelX, 63, labelWidth, kTrackWidth};
    return g;
}

void animateThumb(juce::ComponentAnimator& animator, juce::Component& thumb, juce::Rectangle<int> target) {
    // The false moves the component itself, not a proxy image, and the equal speeds keep the
    // motion even.
    animator.animateComponent(&thumb, target, 1.0f, kAnimationMs, false, 1.0, 1.0);
}

void paintDipSwitchThumb(juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour body, juce::Colour bars) {
    const auto area = bounds.toFloat();
    g.setColour(body);
    g.fillRoundedRectangle(area, 4.0f);
    g.setColour(bars);
    const float barWidth = 0.49f * area.getWidth();
    // The bars ignore the origin of bounds, so callers pass local bounds. For a 27 by 29 thumb
    // they start at y 9.5, 13.5 and 17.5.
    const float x = (area.getWidth() - barWidth) / 2.0f;
    const float middle = (float)(bounds.getHeight() / 2) - 0.5f;
    for (float offset : {-4.0f, 0.0f, 4.0f})
        g.fillRoundedRectangle(x, middle + offset, barWidth, 2.0f, 1.0f);
}

}  // namespace ui::editor
