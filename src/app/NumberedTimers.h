#pragma once

#include "device/services/MessageThreadIf.h"
#include "framework/commandProtocol/handler/TimerServiceIf.h"

#include <map>
#include <memory>

namespace app {

// Numbered timers made from the one message thread of the application, so
// the command handler, the device link and the application's own timers all
// run on the same thread and clock (and on the manual clock in tests).
class NumberedTimers : public framework::commandProtocol::TimerServiceIf {
public:
    explicit NumberedTimers(device::MessageThreadIf& messageThread);
    ~NumberedTimers() override;

    void setCallback(Callback callback) override;
    void startTimer(int timerId, int intervalMs) override;
    void stopTimer(int timerId) override;
    int getTimerInterval(int timerId) const override;
    bool isTimerRunning(int timerId) const { return getTimerInterval(timerId) > 0; }

private:
    device::MessageThreadIf& messageThread;
    Callback callback;
    std::map<int, std::unique_ptr<device::TimerIf>> timers;
};

}  // namespace app
