#include "app/WindowInput.h"

#include "app/ApplicationProcess.h"

#include <cstdlib>

namespace support::shell {

void rightClick(const juce::String& window, int x, int y) {
    runCommand({"xdotool", "mousemove", "--window", window, juce::String(x), juce::String(y)});
    runCommand({"xdotool", "mousemove", "--window", window, juce::String(x + 1), juce::String(y)});
    runCommand({"xdotool", "click", "3"});
}

void moveTo(const juce::String& window, int x, int y) {
    // "--": a negative place would read as an option.
    runCommand({"xdotool", "mousemove", "--window", window, "--", juce::String(x), juce::String(y)});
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

bool isPanelColour(juce::Colour colour) {
    return std::abs(colour.getRed() - 0x16) <= 3 && std::abs(colour.getGreen() - 0x32) <= 3 &&
           std::abs(colour.getBlue() - 0x3f) <= 3;
}

bool isNear(juce::Colour colour, juce::uint32 argb, int tolerance) {
    const juce::Colour expected(argb);
    return std::abs(colour.getRed() - expected.getRed()) <= tolerance &&
           std::abs(colour.getGreen() - expected.getGreen()) <= tolerance &&
           std::abs(colour.getBlue() - expected.getBlue()) <= tolerance;
}

}  // namespace support::shell
