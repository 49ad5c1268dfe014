/*
 * Drives the real pointer through xdotool while the message loop keeps running. The window and
 * pointer helpers go through movePointer, which runs the command, and then dispatch until the
 * toolkit itself reports the state they need.
 */
#include "ui/PointerInput.h"

#include "ui/ComponentRendering.h"

namespace uitest {

namespace {

constexpr int kCommandFailsafeMs = 60000;
// How long the toolkit is given to hear of a move before the pointer moves again.
constexpr int kHeardWithinMs = 1000;
constexpr int kMovesOnto = 10;

}  // namespace

bool xdotool(juce::StringArray arguments, const std::function<void()>& meanwhile) {
    arguments.insert(0, "xdotool");
    juce::ChildProcess process;
    if (!process.start(arguments))
        return false;
    return dispatchUntil(
        [&] {
            if (meanwhile)
                meanwhile();
            // The wait ends with the process, whatever its exit code.
            return !process.isRunning();
        },
        kCommandFailsafeMs);
}

bool movePointer(juce::Point<int> to, const std::function<void()>& meanwhile) {
    return xdotool({"mousemove", "--sync", juce::String(to.x), juce::String(to.y)}, meanwhile);
}

bool showInFrontAwayFromThePointer(juce::Component& window) {
    // The pointer leaves first, so the window does not appear beneath it.
    if (!movePointer({5, 5}))
        return false;
    window.addToDesktop(0);
    window.setVisible(true);
    window.toFront(true);
    return dispatchUntil([&window] { return window.isShowing() && juce::Process::isForegroundProcess(); },
                         kCommandFailsafeMs);
}

bool movePointerOnto(const juce::Component& target, juce::Point<int> offset) {
    const auto heard = [&target] {
        return juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse() == &target;
    };
    const auto place = target.getScreenBounds().getCentre() + offset;
    for (int move = 0; move < kMovesOnto; ++move) {
        // Even moves land on the place, odd ones a pixel to its right: a repeat to the same spot
        // would cause no motion event.
        if (!movePointer(place + juce::Point<int>(move % 2, 0)))
            return false;
        if (dispatchUntil(heard, kHeardWithinMs))
            return true;
    }
    return false;
}

}  // namespace uitest
