#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace app {

// Ends the process with status 0 when the ordered shutdown has not finished
// within the limit after a quit was asked for: a worker waiting on a server
// that never answers, or a message thread held by long work, cannot keep the
// application alive. The user's settings and usage events are written at the
// start of the shutdown, so what is cut off is only work that is redone at
// the next start (an interrupted database transaction rolls back).
class ShutdownDeadline {
public:
    static constexpr int kLimitMs = 1500;

    // `end` runs on the deadline's own thread when the time is up; the
    // application passes std::_Exit(0).
    ShutdownDeadline(int limitMs, std::function<void()> end);
    // Disarms and stops its thread.
    ~ShutdownDeadline();

    ShutdownDeadline(const ShutdownDeadline&) = delete;
    ShutdownDeadline& operator=(const ShutdownDeadline&) = delete;

    // Starts the clock; later calls keep the first start. Any thread.
    void arm();
    // The shutdown finished in time; the process ends by itself.
    void disarm();
    bool isArmed() const;

private:
    void watch();

    const int limitMs;
    const std::function<void()> end;
    mutable std::mutex lock;  // guards the flags below
    std::condition_variable changed;
    bool armed = false;
    bool leaving = false;
    std::thread watcher;
};

// SIGTERM and SIGINT as quit requests: the handlers only wake a thread of
// their own, which arms the deadline and hands the quit to `quit` (called on
// that thread; the application posts it to the message thread). Installed
// while the object lives; one at a time.
class TerminationSignals {
public:
    TerminationSignals(ShutdownDeadline& deadline, std::function<void()> quit);
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void watch();

    ShutdownDeadline& deadline;
    const std::function<void()> quit;
    std::thread watcher;
};

}  // namespace app
