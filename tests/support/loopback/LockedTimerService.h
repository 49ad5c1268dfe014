#pragma once

#include "support/loopback/ManualTimerService.h"

#include <mutex>
#include <utility>

namespace support::loopback {

// Timers for a handler that is called from more than one thread: every call
// is made under a lock of its own. The clock is never advanced, so nothing
// fires.
class LockedTimerService : public framework::commandProtocol::TimerServiceIf {
public:
    void setCallback(Callback callback) override {
        const std::lock_guard<std::mutex> guard(timersLock);
        timers.setCallback(std::move(callback));
    }
    void startTimer(int timerId, int intervalMs) override {
        const std::lock_guard<std::mutex> guard(timersLock);
        timers.startTimer(timerId, intervalMs);
    }
    void stopTimer(int timerId) override {
        const std::lock_guard<std::mutex> guard(timersLock);
        timers.stopTimer(timerId);
    }
    int getTimerInterval(int timerId) const override {
        const std::lock_guard<std::mutex> guard(timersLock);
        return timers.getTimerInterval(timerId);
    }

private:
    // Guards timers.
    mutable std::mutex timersLock;
    ManualTimerService timers;
};

}  // namespace support::loopback
