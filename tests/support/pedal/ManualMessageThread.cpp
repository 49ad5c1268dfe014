/*
 * Simulates a message thread with a clock that moves only on request. Timers register themselves
 * with their owner, and advance steps the clock from one due time to the next, firing timers and
 * running posted calls in between. The mutex guards the clock, the read count and the queue, which
 * other threads may use, while the timer list has no lock.
 */
#include "support/pedal/ManualMessageThread.h"

#include <algorithm>
#include <chrono>

namespace support::pedal {

class ManualTimer : public device::TimerIf {
public:
    ManualTimer(ManualMessageThread& ownerThread, std::function<void()> callbackToRun)
        : owner(ownerThread), callback(std::move(callbackToRun)) {
        // The owner keeps a bare pointer, which the destructor removes, so the thread object must
        // outlive its timers.
        owner.timers.push_back(this);
    }

    ~ManualTimer() override {
        auto& timers = owner.timers;
        timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    }

    void startTimer(int intervalMs) override {
        // At least 1 ms: with an interval of 0 the due time would never move on and advance would
        // loop forever.
        interval = std::max(1, intervalMs);
        due = owner.now() + static_cast<uint32_t>(interval);
        running = true;
    }

    void stopTimer() override { running = false; }
    bool isTimerRunning() const override { return running; }
    int getTimerInterval() const override { return running ? interval : 0; }

    bool running = false;
    int interval = 0;
    uint32_t due = 0;

    void fire() {
        // Moved on before the callback runs, so that a callback which restarts or stops the timer
        // has the last word.
        due += static_cast<uint32_t>(interval);
        callback();
    }

private:
    ManualMessageThread& owner;
    std::function<void()> callback;
};

ManualMessageThread::ManualMessageThread() = default;
ManualMessageThread::~ManualMessageThread() = default;

uint32_t ManualMessageThread::getMillisecondCounter() {
    {
        const std::lock_guard<std::mutex> scope(mutex);
        // Only reads made through this method are counted. The class itself uses now, which leaves
        // the count alone.
        ++readsSinceAdvance;
    }
    changed.notify_all();
    return now();
}

uint32_t ManualMessageThread::now() const {
    const std::lock_guard<std::mutex> scope(mutex);
    return clock;
}

std::unique_ptr<device::TimerIf> ManualMessageThread::createTimer(std::function<void()> callback) {
    return std::make_unique<ManualTimer>(*this, std::move(callback));
}

void ManualMessageThread::post(std::function<void()> call) {
    {
        const std::lock_guard<std::mutex> scope(mutex);
        posted.push_back(std::move(call));
    }
    changed.notify_all();
}

uint32_t ManualMessageThread::sleepUntil(juce::WaitableEvent& wake, std::optional<uint32_t> deadline) {
    constexpr int kLookEveryMs = 5;
    for (;;) {
        const uint32_t time = getMillisecondCounter();
        // The signed difference stays right when the counter wraps: with a deadline of 5 and a
        // time of 0xFFFFFFFE it is -7, so not yet due.
        const bool due = deadline.has_value() && static_cast<int32_t>(time - *deadline) >= 0;
        if (wake.wait(due ? 0 : kLookEveryMs) || due)
            return time;
    }
}

int ManualMessageThread::runPending() {
    int ran = 0;
    for (;;) {
        std::function<void()> call;
        {
            const std::lock_guard<std::mutex> scope(mutex);
            if (posted.empty())
                return ran;
            call = std::move(posted.front());
            posted.pop_front();
        }
        // Run without the lock, since the call may itself post or read the clock.
        call();
        ++ran;
    }
}

// On equal due times the timer created first wins, because only a strictly earlier one replaces
// the candidate.
ManualTimer* ManualMessageThread::nextDueTimer(uint32_t until) const {
    ManualTimer* next = nullptr;
    for (auto* timer : timers)
        if (timer->running && timer->due <= until && (next == nullptr || timer->due < next->due))
            next = timer;
    return next;
}

// With a 10 ms timer started at 0, advancing by 25 fires it at 10 and 20, then leaves the clock at
// 25 and the timer due at 30. A timer started on the way also fires if it falls due by the target.
void ManualMessageThread::advance(int ms) {
    const uint32_t target = now() + static_cast<uint32_t>(ms);
    runPending();

    while (auto* timer = nextDueTimer(target)) {
        {
            const std::lock_guard<std::mutex> scope(mutex);
            // Set before firing, so the callback reads its own due time and not the target.
            clock = timer->due;
            readsSinceAdvance = 0;
        }
        timer->fire();
        runPending();
    }

    {
        const std::lock_guard<std::mutex> scope(mutex);
        clock = target;
        readsSinceAdvance = 0;
    }
    runPending();
}

// Only waits: the call stays queued until runPending or advance. False means the time ran out.
bool ManualMessageThread::waitForPosted(int timeoutMs) {
    std::unique_lock<std::mutex> scope(mutex);
    return changed.wait_for(scope, std::chrono::milliseconds(timeoutMs), [this] { return !posted.empty(); });
}

bool ManualMessageThread::waitForClockReads(int count, int timeoutMs) {
    std::unique_lock<std::mutex> scope(mutex);
    return changed.wait_for(scope, std::chrono::milliseconds(timeoutMs),
                            [this, count] { return readsSinceAdvance >= count; });
}

}  // namespace support::pedal
