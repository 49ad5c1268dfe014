#pragma once

#include "framework/commandProtocol/handler/TimerServiceIf.h"

#include <juce_events/juce_events.h>

namespace framework::commandProtocol {

// The timer service on the JUCE message loop; the timers fire on the message thread.
class JuceTimerService : public TimerServiceIf, private juce::MultiTimer {
public:
    void setCallback(Callback callback) override;
    void startTimer(int timerId, int intervalMs) override;
    void stopTimer(int timerId) override;
    int getTimerInterval(int timerId) const override;

private:
    void timerCallback(int timerId) override;

    Callback callback;
};

}  // namespace framework::commandProtocol
