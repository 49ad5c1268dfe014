#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

namespace ui {

// Hands out window events the toolkit has read from the display but not
// handed out. JUCE hands out X events when the display's connection turns
// readable; its own requests to the server (a paint waiting for its
// completion, a size query) also read whatever has arrived, into the
// client's queues. An event read that way (the close the user asked for
// while the window was busy, a focus, a pointer's move) then waits for the
// next event to arrive, which may never come.
//
// While an object lives, shortly after this process has made requests to the
// display it hands out what they read; while the process makes no requests,
// nothing can be read into the queues, and nothing is looked at. One object
// at a time watches, the application's window's.
class QueuedWindowEvents : private juce::Timer {
public:
    // The look comes this long after the requests that call for it, so a
    // burst of them calls for one.
    static constexpr int kCheckDelayMs = 100;

    QueuedWindowEvents();
    ~QueuedWindowEvents() override;

    QueuedWindowEvents(const QueuedWindowEvents&) = delete;
    QueuedWindowEvents& operator=(const QueuedWindowEvents&) = delete;

    // On the message thread: hands out at once every event waiting, those
    // still on the connection included; whether there were any.
    static bool handOut();

private:
    // Told after each request of this process to the display, on the thread that made it.
    void requestMade();
    void timerCallback() override;

    // A look is asked for and has not run yet.
    std::atomic<bool> checkAsked{false};
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace ui
