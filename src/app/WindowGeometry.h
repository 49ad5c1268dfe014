#pragma once

#include <juce_graphics/juce_graphics.h>

namespace app {

// Where the main window opens, from the saved content rectangle, whether it
// was closed maximised, and the displays' user areas (in the desktop's order;
// the main display's area apart). Pure functions, so every arrangement of
// displays can be tried without one.
struct WindowGeometry {
    // The smallest content the window allows.
    static constexpr int kMinimumWidth = 790;
    static constexpr int kMinimumHeight = 600;

    // The content's place on the screen; only its size counts when centred.
    juce::Rectangle<int> content;
    // The user area the window belongs in.
    juce::Rectangle<int> workArea;
    bool maximised = false;
    bool centred = false;

    // The saved place, moved and shrunk into the user area that holds its
    // top-left corner (or most of it); maximised again when it was closed so.
    // A place on no display left: the first-start size, centred on the main
    // display, unless it was maximised (then the display at the same left
    // edge nearest in height, else the first).
    static WindowGeometry restore(juce::Rectangle<int> saved, bool closedMaximised,
                                  const juce::Array<juce::Rectangle<int>>& userAreas,
                                  juce::Rectangle<int> mainUserArea);

    // The content's place such that it and the window manager's frame
    // around it lie inside the work area: moved in, shrunk when larger, but
    // never below the smallest content (which then starts at the area's top left).
    static juce::Rectangle<int> fitInside(juce::Rectangle<int> content, juce::Rectangle<int> workArea,
                                          juce::BorderSize<int> frame);

    // Whether the content, asked to be at `asked`, was since moved or sized
    // by someone else: another size, or a place other than the one asked or
    // shifted by the frame (a window manager puts the frame at the asked
    // point), give or take a few pixels of a frame that changed with the state.
    static bool changedByTheUser(juce::Rectangle<int> asked, juce::Rectangle<int> now, juce::BorderSize<int> frame);
};

}  // namespace app
