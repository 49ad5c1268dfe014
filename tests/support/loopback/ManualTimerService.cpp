/*
 * Keeps running timers by id with their next due time, and moves the clock only in advanceBy().
 */
#include "support/loopback/ManualTimerService.h"

#include <utility>

namespace support::loopback {

void ManualTimerService::setCallback(Callback newCallback) {
    callback = std::move(newCallback);
}

void ManualTimerService::startTimer(int timerId, int intervalMs) {
    // An interval of zero or less would never move `due` past the target, so it stops the timer
    // instead.
    if (intervalMs <= 0) {
        stopTimer(timerId);
        return;
    }
    running[timerId] = {intervalMs, currentTime + intervalMs};
}

void ManualTimerService::stopTimer(int timerId) {
    running.erase(timerId);
}

int ManualTimerService::getTimerInterval(int timerId) const {
    const auto it = running.find(timerId);
    return it == running.end() ? 0 : it->second.intervalMs;
}

void ManualTimerService::advanceBy(int64_t milliseconds) {
    const int64_t target = currentTime + milliseconds;
    // Searches afresh each round because a callback may change the map. Timers of 100 and 150 ms
    // advanced by 300 fire at 100, 150, 200 and then both at 300.
    for (;;) {
        // The earliest expiry up to the target; ties go to the lower id.
        auto next = running.end();
        for (auto it = running.begin(); it != running.end(); ++it)
            if (it->second.due <= target && (next == running.end() || it->second.due < next->second.due))
                next = it;

        if (next == running.end())
            break;

        currentTime = next->second.due;
        // Rescheduled before the callback, which may erase this entry.
        next->second.due += next->second.intervalMs;
        if (callback)
            callback(next->first);
    }
    currentTime = target;
}

}  // namespace support::loopback
