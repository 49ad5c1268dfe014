#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace app {

// Lets through window events the toolkit has read from the display but not
// handed out. JUCE hands out X events when the display's connection turns
// readable; its own requests to the server (a paint waiting for its
// completion, a size query) also read whatever has arrived, into the
// client's queues. An event read that way, such as the close the user asked
// for while the window was busy, then waits for the next event to arrive,
// which may never come. A few times a second this asks whether events wait
// (reading what has arrived) and, when some do, sends the window an empty
// message: its arrival makes the connection readable, and the toolkit hands
// out everything queued.
class PendingWindowEvents : private juce::Timer {
public:
    static constexpr int kIntervalMs = 100;

    explicit PendingWindowEvents(juce::Component& window);
    ~PendingWindowEvents() override;

    PendingWindowEvents(const PendingWindowEvents&) = delete;
    PendingWindowEvents& operator=(const PendingWindowEvents&) = delete;

    // The check the timer makes; true when it had to wake the toolkit.
    bool letQueuedEventsThrough();

private:
    void timerCallback() override { letQueuedEventsThrough(); }

    juce::Component& window;
};

}  // namespace app
