/*
 * Passes numbered timers through to the JUCE base class and hands each expiry to the one stored
 * callback.
 */
#include "framework/commandProtocol/handler/JuceTimerService.h"

#include <utility>

namespace framework::commandProtocol {

void JuceTimerService::setCallback(Callback newCallback) {
    callback = std::move(newCallback);
}

void JuceTimerService::startTimer(int timerId, int intervalMs) {
    // The qualified name picks the base method; unqualified, this call would recurse.
    juce::MultiTimer::startTimer(timerId, intervalMs);
}

void JuceTimerService::stopTimer(int timerId) {
    juce::MultiTimer::stopTimer(timerId);
}

int JuceTimerService::getTimerInterval(int timerId) const {
    return juce::MultiTimer::getTimerInterval(timerId);
}

void JuceTimerService::timerCallback(int timerId) {
    // An expiry before setCallback is dropped here; calling an empty std::function would throw.
    if (callback)
        callback(timerId);
}

}  // namespace framework::commandProtocol
