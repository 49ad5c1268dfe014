/*
 * Provides the device link's clock, timers and deferred calls through JUCE, so timers fire and
 * posted calls run only while a JUCE message loop is being served.
 */
#include "device/services/JuceMessageThread.h"

#include <juce_events/juce_events.h>

#include <algorithm>

namespace device {

namespace {
// Both bases use the same method names, so each override names juce::Timer explicitly; an
// unqualified call would call itself.
class JuceTimer : public TimerIf, private juce::Timer {
public:
    explicit JuceTimer(std::function<void()> callbackToRun) : callback(std::move(callbackToRun)) {}

    // Stopped here because the callback member is destroyed before the juce::Timer base.
    ~JuceTimer() override { juce::Timer::stopTimer(); }

    void startTimer(int intervalMs) override { juce::Timer::startTimer(intervalMs); }
    void stopTimer() override { juce::Timer::stopTimer(); }
    bool isTimerRunning() const override { return juce::Timer::isTimerRunning(); }
    int getTimerInterval() const override { return juce::Timer::getTimerInterval(); }

private:
    void timerCallback() override { callback(); }

    std::function<void()> callback;
};
}  // namespace

uint32_t JuceMessageThread::getMillisecondCounter() {
    return juce::Time::getMillisecondCounter();
}

std::unique_ptr<TimerIf> JuceMessageThread::createTimer(std::function<void()> callback) {
    return std::make_unique<JuceTimer>(std::move(callback));
}

void JuceMessageThread::post(std::function<void()> call) {
    juce::MessageManager::callAsync(std::move(call));
}

// With the counter at 4294967290 and a deadline of 5 the wait is 11 ms. A past deadline is raised
// to 0, as a negative timeout would wait without limit.
uint32_t JuceMessageThread::sleepUntil(juce::WaitableEvent& wake, std::optional<uint32_t> deadline) {
    // The counter wraps around: the deadline is in the past when the difference is negative.
    const int timeout = deadline.has_value() ? std::max(0, static_cast<int>(*deadline - getMillisecondCounter())) : -1;
    wake.wait(timeout);
    return getMillisecondCounter();
}

}  // namespace device
