#pragma once

#include "device/services/TimerIf.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace device {

// What the device link needs of the message thread and the clock: timers
// that call back on the message thread, posting a call to it, and the
// millisecond counter. Tests drive a manual implementation.
class MessageThreadIf {
public:
    virtual ~MessageThreadIf() = default;

    // Readable from any thread; wraps around like a 32-bit counter.
    virtual uint32_t getMillisecondCounter() = 0;

    // A stopped timer that calls `callback` on the message thread.
    virtual std::unique_ptr<TimerIf> createTimer(std::function<void()> callback) = 0;

    // Runs `call` later on the message thread; safe from any thread.
    virtual void post(std::function<void()> call) = 0;
};

}  // namespace device
