#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui::editor {

// Where the parts of the switch widgets sit for a given size; the widgets
// call these from resized() and tests check them headless.
struct OnOffGeometry {
    static constexpr int kTrackHeight = 33;
    int trackTop = 0;
    int trackWidth = 0;
    juce::Rectangle<int> label;
    juce::Rectangle<int> thumbOff;
    juce::Rectangle<int> thumbOn;

    juce::Rectangle<int> track() const { return {0, trackTop, trackWidth, kTrackHeight}; }
    static OnOffGeometry compute(int width, int height);
};

struct DipSwitchGeometry {
    static constexpr int kTrackWidth = 33;
    static constexpr int kTrackTop = 28;
    int trackLength = 0;
    juce::Rectangle<int> thumbOn;
    juce::Rectangle<int> thumbOff;
    juce::Rectangle<int> upperLabel;
    juce::Rectangle<int> lowerLabel;

    juce::Rectangle<int> track() const { return {0, kTrackTop, kTrackWidth, trackLength}; }
    static DipSwitchGeometry compute(int width, int height);
};

// A thumb's bounds moved to the target over 150 ms.
void animateThumb(juce::ComponentAnimator& animator, juce::Component& thumb, juce::Rectangle<int> target);

// The body and three grip bars of a vertical switch thumb.
void paintDipSwitchThumb(juce::Graphics& g, juce::Rectangle<int> bounds, juce::Colour body, juce::Colour bars);

}  // namespace ui::editor
