// Compiled on its own (not in a batch): the X headers come with the toolkit's
// header only when asked for before its first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "app/PendingWindowEvents.h"

namespace app {

namespace {
constexpr const char* kWakeAtomName = "SONOCRAFT_WAKE";
}  // namespace

PendingWindowEvents::PendingWindowEvents(juce::Component& window_) : window(window_) {
    startTimer(kIntervalMs);
}

PendingWindowEvents::~PendingWindowEvents() {
    stopTimer();
}

bool PendingWindowEvents::letQueuedEventsThrough() {
#if JUCE_LINUX || JUCE_BSD
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* peer = window.getPeer();
    ::Display* display = system != nullptr ? system->getDisplay() : nullptr;
    if (display == nullptr || peer == nullptr)
        return false;
    auto* x = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    if (x->xEventsQueued(display, QueuedAfterReading) == 0)
        return false;
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = reinterpret_cast<::Window>(peer->getNativeHandle());
    wake.xclient.message_type = x->xInternAtom(display, kWakeAtomName, False);
    wake.xclient.format = 32;
    x->xSendEvent(display, wake.xclient.window, False, NoEventMask, &wake);
    x->xFlush(display);
    return true;
#else
    return false;
#endif
}

}  // namespace app
