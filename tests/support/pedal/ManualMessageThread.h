#pragma once

#include "device/services/MessageThreadIf.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace support::pedal {

class ManualTimer;

// A message thread and clock driven by the test: the test's own thread plays
// the message thread, time moves only with `advance`, and calls posted from
// other threads wait until the test runs them.
class ManualMessageThread : public device::MessageThreadIf {
public:
    ManualMessageThread();
    ~ManualMessageThread() override;

    uint32_t getMillisecondCounter() override;
    std::unique_ptr<device::TimerIf> createTimer(std::function<void()> callback) override;
    void post(std::function<void()> call) override;
    // Looks at the manual clock every few real milliseconds while it waits
    // for `wake` (each look counts as a read, see waitForClockReads); returns
    // the time of the look that ended the wait, so a caller that acts on it
    // has done so before its next look.
    uint32_t sleepUntil(juce::WaitableEvent& wake, std::optional<uint32_t> deadline) override;

    // Moves the clock on by `ms`, running posted calls and firing every due
    // timer in time order on the way.
    void advance(int ms);

    // Runs the posted calls (also those they post); returns how many ran.
    int runPending();

    // Waits (bounded, in real time) until a call has been posted.
    bool waitForPosted(int timeoutMs);

    // Waits (bounded) until other threads have read the clock `count` times
    // since the last `advance`: a thread that polls the clock has then acted
    // on the new time.
    bool waitForClockReads(int count, int timeoutMs);

    uint32_t now() const;

private:
    friend class ManualTimer;

    ManualTimer* nextDueTimer(uint32_t until) const;

    mutable std::mutex mutex;
    std::condition_variable changed;
    uint32_t clock = 0;
    int readsSinceAdvance = 0;
    std::deque<std::function<void()>> posted;

    // Touched only on the test's thread.
    std::vector<ManualTimer*> timers;
};

}  // namespace support::pedal
