#pragma once

#include "framework/commandProtocol/handler/TimerServiceIf.h"

#include <cstdint>
#include <map>

namespace support::loopback {

// Timers on a manual clock: nothing fires until the test advances the time,
// and then every expiry up to the new time fires in time order.
class ManualTimerService : public framework::commandProtocol::TimerServiceIf {
public:
    void setCallback(Callback callback) override;
    void startTimer(int timerId, int intervalMs) override;
    void stopTimer(int timerId) override;
    int getTimerInterval(int timerId) const override;

    // Moves the clock forward, firing each timer as often as it expires on
    // the way (a callback may stop or restart timers).
    void advanceBy(int64_t milliseconds);
    int64_t now() const { return currentTime; }
    bool isRunning(int timerId) const { return running.count(timerId) != 0; }

private:
    struct RunningTimer {
        int intervalMs = 0;
        int64_t due = 0;
    };

    Callback callback;
    std::map<int, RunningTimer> running;
    int64_t currentTime = 0;
};

}  // namespace support::loopback
