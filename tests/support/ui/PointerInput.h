#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The pointer driven by the X server (xdotool), as a person drives it, from a
// test that runs the toolkit's message loop in its own process.
namespace uitest {

// Runs xdotool with these arguments while the message loop runs, so that the
// events it causes are handled meanwhile; `meanwhile` looks at each turn of
// the loop. On a busy machine the command can take longer than what it sets
// off lasts: what came and went while it ran is only seen that way. False
// when xdotool could not be started.
bool xdotool(juce::StringArray arguments, const std::function<void()>& meanwhile = {});

// Moves the pointer to a place on the screen and waits until the server has done so.
bool movePointer(juce::Point<int> to, const std::function<void()>& meanwhile = {});

// Shows the component as a window of its own in front, the pointer away at
// the screen's corner, and waits until the application has the keyboard, as
// tooltips show only in that application. False when it did not.
bool showInFrontAwayFromThePointer(juce::Component& window);

// Moves the pointer onto the component, `offset` from its centre, and waits
// until the toolkit has it under the pointer. A window shown a moment before
// can miss the server's first event of a pointer coming in: the pointer is
// moved by a pixel and back until the toolkit has heard of it. False when it
// never did.
bool movePointerOnto(const juce::Component& target, juce::Point<int> offset = {});

}  // namespace uitest
