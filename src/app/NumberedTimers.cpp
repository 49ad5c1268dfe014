/*
 * Keeps one timer per number, made at its first start and reused afterwards, all reporting their
 * number to one shared callback.
 */
#include "app/NumberedTimers.h"

namespace app {

NumberedTimers::NumberedTimers(device::MessageThreadIf& thread) : messageThread(thread) {}

NumberedTimers::~NumberedTimers() {
    for (auto& entry : timers)
        entry.second->stopTimer();
}

void NumberedTimers::setCallback(Callback newCallback) {
    callback = std::move(newCallback);
}

void NumberedTimers::startTimer(int timerId, int intervalMs) {
    auto& timer = timers[timerId];
    if (timer == nullptr)
        timer = messageThread.createTimer([this, timerId] {
            // Read when the timer fires, so a callback set after the start is still heard.
            if (callback)
                callback(timerId);
        });
    timer->startTimer(intervalMs);
}

void NumberedTimers::stopTimer(int timerId) {
    const auto found = timers.find(timerId);
    if (found != timers.end())
        found->second->stopTimer();
}

// A stopped or never started timer gives 0, which isTimerRunning reads as not running.
int NumberedTimers::getTimerInterval(int timerId) const {
    const auto found = timers.find(timerId);
    if (found == timers.end() || !found->second->isTimerRunning())
        return 0;
    return found->second->getTimerInterval();
}

}  // namespace app
