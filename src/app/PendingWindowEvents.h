#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

namespace app {

// Lets through window events the toolkit has read from the display but not
// handed out. JUCE hands out X events when the display's connection turns
// readable; its own requests to the server (a paint waiting for its
// completion, a size query) also read whatever has arrived, into the
// client's queues. An event read that way, such as the close the user asked
// for while the window was busy, then waits for the next event to arrive,
// which may never come. So shortly after this process has made requests to
// the display, this asks whether events wait (reading what has arrived) and,
// when some do, sends the window an empty message: its arrival makes the
// connection readable, and the toolkit hands out everything queued. While
// the process makes no requests, nothing can be read into the queues, and
// nothing is checked.
class PendingWindowEvents : private juce::Timer {
public:
    // The check comes this long after the requests that call for it, so a
    // burst of them calls for one.
    static constexpr int kCheckDelayMs = 100;

    explicit PendingWindowEvents(juce::Component& window);
    ~PendingWindowEvents() override;

    PendingWindowEvents(const PendingWindowEvents&) = delete;
    PendingWindowEvents& operator=(const PendingWindowEvents&) = delete;

    // The check; true when it had to wake the toolkit.
    bool letQueuedEventsThrough();

private:
    // Told after each request of this process to the display, on the thread that made it.
    void requestMade();
    void timerCallback() override;

    juce::Component& window;
    // A check is asked for and has not run yet.
    std::atomic<bool> checkAsked{false};
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

}  // namespace app
