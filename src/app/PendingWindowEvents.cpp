// Compiled on its own (not in a batch): the X headers come with the toolkit's
// header only when asked for before its first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "app/PendingWindowEvents.h"

namespace app {

namespace {
constexpr const char* kWakeAtomName = "SONOCRAFT_WAKE";

#if JUCE_LINUX || JUCE_BSD
using AfterFunction = int (*)(::Display*);
using SetAfterFunction = AfterFunction (*)(::Display*, AfterFunction);

// Xlib calls one function after each request of the process; the one there
// before ours is called on from it.
std::atomic<PendingWindowEvents*> watching{nullptr};
AfterFunction previousAfterFunction = nullptr;

// The toolkit opens Xlib for itself; this opens the same library once more.
SetAfterFunction setAfterFunction() {
    static juce::DynamicLibrary xlib("libX11.so.6");
    return reinterpret_cast<SetAfterFunction>(xlib.getFunction("XSetAfterFunction"));
}

::Display* toolkitDisplay() {
    auto* system = juce::XWindowSystem::getInstanceWithoutCreating();
    return system != nullptr ? system->getDisplay() : nullptr;
}
#endif
}  // namespace

PendingWindowEvents::PendingWindowEvents(juce::Component& window_) : window(window_) {
#if JUCE_LINUX || JUCE_BSD
    ::Display* display = toolkitDisplay();
    const auto set = setAfterFunction();
    if (display == nullptr || set == nullptr)
        return;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    watching = this;
    previousAfterFunction = set(display, [](::Display* display) {
        if (auto* self = watching.load())
            self->requestMade();
        return previousAfterFunction != nullptr ? previousAfterFunction(display) : 0;
    });
#endif
}

PendingWindowEvents::~PendingWindowEvents() {
#if JUCE_LINUX || JUCE_BSD
    if (watching.load() == this) {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        if (::Display* display = toolkitDisplay())
            setAfterFunction()(display, previousAfterFunction);
        watching = nullptr;
    }
#endif
    lifetime.reset();
    stopTimer();
}

void PendingWindowEvents::requestMade() {
    if (checkAsked.exchange(true))
        return;
    if (juce::MessageManager::existsAndIsCurrentThread()) {
        startTimer(kCheckDelayMs);
        return;
    }
    juce::MessageManager::callAsync([this, alive = std::weak_ptr<int>(lifetime)] {
        if (alive.lock() != nullptr)
            startTimer(kCheckDelayMs);
    });
}

void PendingWindowEvents::timerCallback() {
    stopTimer();
    checkAsked = false;
    letQueuedEventsThrough();
}

bool PendingWindowEvents::letQueuedEventsThrough() {
#if JUCE_LINUX || JUCE_BSD
    auto* peer = window.getPeer();
    ::Display* display = toolkitDisplay();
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
