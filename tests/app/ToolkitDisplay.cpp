// Compiled on its own (not in a batch): the X headers come with the toolkit's
// header only when asked for before its first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "ToolkitDisplay.h"

#include <poll.h>

namespace toolkitdisplay {

namespace {
::Display* toolkit() {
    return juce::XWindowSystem::getInstance()->getDisplay();
}
}  // namespace

bool isQuiet() {
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    pollfd connection{ConnectionNumber(toolkit()), POLLIN, 0};
    return XEventsQueued(toolkit(), QueuedAlready) == 0 && poll(&connection, 1, 0) == 0;
}

bool sendCloseFromOutside(std::uintptr_t window) {
    ::Display* other = XOpenDisplay(nullptr);
    if (other == nullptr)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<::Window>(window);
    event.xclient.message_type = XInternAtom(other, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(other, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(other, event.xclient.window, False, NoEventMask, &event);
    XSync(other, False);
    XCloseDisplay(other);
    return true;
}

bool roundTripLeavesEventsQueued() {
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XSync(toolkit(), False);
    return XEventsQueued(toolkit(), QueuedAlready) > 0;
}

}  // namespace toolkitdisplay
