#pragma once

#include <juce_graphics/juce_graphics.h>

namespace app {

// Where the main window opens, from the saved content rectangle, whether it
// was closed maximised, and the displays' user areas (in the desktop's order;
// the main display's area apart). A pure function, so every arrangement of
// displays can be tried without one.
struct WindowGeometry {
    juce::Point<int> position;
    juce::Rectangle<int> contentSize;  // only width and height count
    bool fullScreen = false;
    bool centred = false;  // centre the window for contentSize
    bool applied = false;  // false: leave the window as it is

    static WindowGeometry restore(juce::Rectangle<int> saved, bool closedMaximised,
                                  const juce::Array<juce::Rectangle<int>>& userAreas,
                                  juce::Rectangle<int> mainUserArea);
};

}  // namespace app
