/*
 * Sends pointer and keyboard input to a window by running xdotool through runCommand, and helps
 * tests choose places and recognise colours. Places are in the window's own coordinates, including
 * the one besideTheWindow returns, so its result can go straight to moveTo.
 */
#include "app/WindowInput.h"

#include "app/ApplicationProcess.h"

#include <cstdlib>

namespace support::shell {

void rightClick(const juce::String& window, int x, int y) {
    runCommand({"xdotool", "mousemove", "--window", window, juce::String(x), juce::String(y)});
    // The second move, one pixel on, gives the window a motion even when the pointer already stood
    // at the first place. The click lands at x + 1.
    runCommand({"xdotool", "mousemove", "--window", window, juce::String(x + 1), juce::String(y)});
    runCommand({"xdotool", "click", "3"});
}

void moveTo(const juce::String& window, int x, int y) {
    // "--": a negative place would read as an option.
    runCommand({"xdotool", "mousemove", "--window", window, "--", juce::String(x), juce::String(y)});
}

void dragUp(const juce::String& window, int x, int y) {
    juce::StringArray command{"xdotool",       "mousemove",     "--window",  window,
                              juce::String(x), juce::String(y), "mousedown", "1"};
    // Four steps of 8 pixels: from y = 100 the pointer passes 92, 84 and 76 and is released at 68.
    // Press, moves and release go in one xdotool command.
    for (int step = 1; step <= 4; ++step)
        command.addArray({"mousemove", "--window", window, juce::String(x), juce::String(y - 8 * step)});
    command.addArray({"mouseup", "1"});
    runCommand(command);
}

void pressKeys(const juce::StringArray& keys) {
    juce::StringArray command{"xdotool", "key", "--delay", "50"};
    command.addArray(keys);
    runCommand(command);
}

juce::StringPairArray windowGeometry(const juce::String& window) {
    juce::StringPairArray geometry;
    for (const auto& line :
         juce::StringArray::fromLines(runCommand({"xdotool", "getwindowgeometry", "--shell", window})))
        geometry.set(line.upToFirstOccurrenceOf("=", false, false), line.fromFirstOccurrenceOf("=", false, false));
    return geometry;
}

std::optional<juce::Point<int>> besideTheWindow(const juce::String& window) {
    const auto geometry = windowGeometry(window);
    const auto screen = juce::StringArray::fromTokens(runCommand({"xdotool", "getdisplaygeometry"}).trim(), " ", {});
    // A window that is gone gives no WIDTH, and a failed display query does not give two numbers.
    if (screen.size() != 2 || geometry["WIDTH"].isEmpty())
        return std::nullopt;
    const juce::Rectangle<int> bounds(geometry["X"].getIntValue(), geometry["Y"].getIntValue(),
                                      geometry["WIDTH"].getIntValue(), geometry["HEIGHT"].getIntValue());
    const juce::Rectangle<int> onScreen(screen[0].getIntValue(), screen[1].getIntValue());
    constexpr int kMargin = 40;
    const auto centre = bounds.getCentre();
    // Right, left, below, above; the first place on the display wins. A window at 100, 100 of 800
    // by 600 on a 1920 by 1080 display gives 940, 400, returned as 840, 300. Places to the left or
    // above come back negative.
    for (const auto place :
         {juce::Point<int>(bounds.getRight() + kMargin, centre.y), juce::Point<int>(bounds.getX() - kMargin, centre.y),
          juce::Point<int>(centre.x, bounds.getBottom() + kMargin),
          juce::Point<int>(centre.x, bounds.getY() - kMargin)})
        if (onScreen.contains(place))
            return place - bounds.getPosition();
    // No side has room, as when the window fills the display.
    return std::nullopt;
}

bool isPanelColour(juce::Colour colour) {
    // Each channel may be off by 3, so red passes from 0x13 to 0x19. Alpha is not compared.
    return std::abs(colour.getRed() - 0x16) <= 3 && std::abs(colour.getGreen() - 0x32) <= 3 &&
           std::abs(colour.getBlue() - 0x3f) <= 3;
}

bool isNear(juce::Colour colour, juce::uint32 argb, int tolerance) {
    const juce::Colour expected(argb);
    // The channels widen to int before the subtraction, so a darker colour gives a negative
    // difference and does not wrap round.
    return std::abs(colour.getRed() - expected.getRed()) <= tolerance &&
           std::abs(colour.getGreen() - expected.getGreen()) <= tolerance &&
           std::abs(colour.getBlue() - expected.getBlue()) <= tolerance;
}

}  // namespace support::shell
