// Compiled on its own (not in a batch): the X headers come with the toolkit's
// header only when asked for before its first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "ui/lookandfeel/QueuedWindowEvents.h"

#if JUCE_LINUX || JUCE_BSD
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace ui {

namespace {
#if JUCE_LINUX || JUCE_BSD
using AfterFunction = int (*)(::Display*);
using SetAfterFunction = AfterFunction (*)(::Display*, AfterFunction);

// Xlib calls one function after each request of the process; the one there
// before ours is called on from it.
std::atomic<QueuedWindowEvents*> watching{nullptr};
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

QueuedWindowEvents::QueuedWindowEvents() {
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

QueuedWindowEvents::~QueuedWindowEvents() {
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

void QueuedWindowEvents::requestMade() {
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

void QueuedWindowEvents::timerCallback() {
    stopTimer();
    checkAsked = false;
    handOut();
}

bool QueuedWindowEvents::handOut() {
#if JUCE_LINUX || JUCE_BSD
    ::Display* display = toolkitDisplay();
    if (display == nullptr)
        return false;
    auto* x = juce::X11Symbols::getInstance();
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        // Reads what has arrived, below Xlib's own queue too.
        if (x->xEventsQueued(display, QueuedAfterReading) == 0)
            return false;
    }
    // The toolkit's own handler of the connection, as when it turns readable:
    // it hands out events until none is left.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(x->xConnectionNumber(display));
    return true;
#else
    return false;
#endif
}

}  // namespace ui
