#pragma once

#include "device/services/TimerIf.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace device {

// What the device link needs of the message thread and the clock: timers
// that call back on the message thread, posting a call to it, the
// millisecond counter and sleeping by it. Tests drive a manual implementation.
class MessageThreadIf {
public:
    virtual ~MessageThreadIf() = default;

    // Readable from any thread; wraps around like a 32-bit counter.
    virtual uint32_t getMillisecondCounter() = 0;

    // A stopped timer that calls `callback` on the message thread.
    virtual std::unique_ptr<TimerIf> createTimer(std::function<void()> callback) = 0;

    // Runs `call` later on the message thread; safe from any thread.
    virtual void post(std::function<void()> call) = 0;

    // Sleeps the calling thread, never the message thread, until `wake` is
    // signalled or the counter reaches `deadline` (without one, until
    // signalled); the counter when it woke.
    virtual uint32_t sleepUntil(juce::WaitableEvent& wake, std::optional<uint32_t> deadline) = 0;
};

}  // namespace device
