#pragma once

namespace device {

// A timer whose callback runs on the message thread; starting a running
// timer restarts its countdown.
class TimerIf {
public:
    virtual ~TimerIf() = default;

    virtual void startTimer(int intervalMs) = 0;
    virtual void stopTimer() = 0;
    virtual bool isTimerRunning() const = 0;
    virtual int getTimerInterval() const = 0;
};

}  // namespace device
