#pragma once

#include <functional>

namespace framework::commandProtocol {

// Numbered repeating timers that fire on the owner's thread. The application
// runs them on its message loop; tests drive them from a manual clock.
class TimerServiceIf {
public:
    using Callback = std::function<void(int timerId)>;

    virtual ~TimerServiceIf() = default;

    // The function every expiry calls with the timer's id; replaces any earlier one.
    virtual void setCallback(Callback callback) = 0;
    // (Re)starts the timer: it fires every intervalMs from now on until stopped.
    virtual void startTimer(int timerId, int intervalMs) = 0;
    virtual void stopTimer(int timerId) = 0;
    // The interval of a running timer; 0 when it is stopped.
    virtual int getTimerInterval(int timerId) const = 0;
};

}  // namespace framework::commandProtocol
