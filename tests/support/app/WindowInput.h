#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <optional>

// Driving a real window from outside with xdotool and looking at it with
// ImageMagick, as a person at the screen would.
namespace support::shell {

// Limits of the waits for events, generous for a busy two-core machine: a
// wait ends as soon as its event comes.
inline constexpr int kWindowWaitMs = 20000;
// The application ends by itself within 2 s of a close request or SIGTERM;
// the rest is for a loaded machine that schedules the test late.
inline constexpr int kShutdownLimitMs = 15000;

// A right-button click as a person makes it: the pointer moves in, then presses.
void rightClick(const juce::String& window, int x, int y);
// The pointer moved to a place in the window's coordinates (outside it where negative).
void moveTo(const juce::String& window, int x, int y);
// A knob dragged up by the pointer in one go: pressed at (x, y), moved and
// let go within a few milliseconds.
void dragUp(const juce::String& window, int x, int y);
// Key presses (xdotool key names, "Down", "Return", "alt+Left") to the window that has the keyboard.
void pressKeys(const juce::StringArray& keys);
// The window's place and size as xdotool tells them: X, Y, WIDTH, HEIGHT.
juce::StringPairArray windowGeometry(const juce::String& window);
// A place for the pointer beside the window, in the window's coordinates:
// right of it, or left, below or above it where the screen leaves no room
// there; nothing when the window fills the screen.
std::optional<juce::Point<int>> besideTheWindow(const juce::String& window);
// The panel colour of the application's pages (0xff16323f), within a small tolerance.
bool isPanelColour(juce::Colour colour);
// The colour within `tolerance` of argb in each of red, green and blue.
bool isNear(juce::Colour colour, juce::uint32 argb, int tolerance = 6);

}  // namespace support::shell
