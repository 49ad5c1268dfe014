#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace app {

// The time a shutdown deadline counts its limits in: the system's steady
// clock, or in tests one they move by hand.
class ShutdownClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~ShutdownClock() = default;
    virtual TimePoint now() const = 0;
    // Sleeps on `changed`, whose lock `guard` holds, until `until` by this
    // clock or until `changed` is notified; may return early.
    virtual void sleepUntil(std::unique_lock<std::mutex>& guard, std::condition_variable& changed,
                            TimePoint until) const = 0;

    // The system's steady clock.
    static const ShutdownClock& system();
};

// Ends the process with status 0 when the ordered shutdown has not finished
// in time after a quit was asked for: a worker waiting on a server that never
// answers, or a message thread held by long work, cannot keep the
// application alive. The ordered shutdown has its own limit from its start:
// the message thread first finishes what it was doing when the quit came,
// which on a busy machine takes a while, and the user's settings and usage
// events are written at the start of the shutdown. So what is cut off is
// only work that is redone at the next start (an interrupted database
// transaction rolls back), unless the message thread never gets there.
class ShutdownDeadline {
public:
    // From the quit request until the ordered shutdown starts.
    static constexpr int kReachLimitMs = 10000;
    // From the start of the ordered shutdown.
    static constexpr int kLimitMs = 1500;
    // What the process writes to its standard error when a deadline ends it.
    static constexpr const char* kEndedNote = "SonoCraft did not finish its shutdown in time and ended it there\n";

    // Writes kEndedNote, then `whatWasLeft`, and ends the process with status
    // 0: the application's `end`. The note is written past the standard
    // streams' lock, which a thread held up in a write may hold.
    [[noreturn]] static void endTheProcess(const std::string& whatWasLeft);

    // `end` runs on the deadline's own thread when the time is up by
    // `clock`; the application's ends with endTheProcess.
    ShutdownDeadline(int reachLimitMs, int limitMs, std::function<void()> end,
                     const ShutdownClock& clock = ShutdownClock::system());
    // Disarms and stops its thread.
    ~ShutdownDeadline();

    ShutdownDeadline(const ShutdownDeadline&) = delete;
    ShutdownDeadline& operator=(const ShutdownDeadline&) = delete;

    // A quit was asked for: the ordered shutdown must start within the reach
    // limit. Later calls keep the first. Any thread.
    void arm();
    // The ordered shutdown starts: it has the limit from now on, also when
    // no quit was asked for first. Later calls keep the first.
    void shutdownStarted();
    // The shutdown finished in time; the process ends by itself.
    void disarm();

private:
    void watch();

    const int reachLimitMs;
    const int limitMs;
    const std::function<void()> end;
    const ShutdownClock& clock;
    std::mutex lock;  // guards the fields below
    std::condition_variable changed;
    bool armed = false;
    bool started = false;
    bool leaving = false;
    ShutdownClock::TimePoint due;
    std::thread watcher;
};

// SIGHUP, SIGTERM and SIGINT as quit requests: a closed terminal, the end of
// a session, a service manager and Ctrl-C all end the application through
// its ordered shutdown. The handlers only wake a thread of their own, which
// arms the deadline and hands the quit to `quit` (called on that thread; the
// application posts it to the message thread). Installed while the object
// lives; one at a time.
class TerminationSignals {
public:
    // The first thing the process does, before its libraries start: the
    // signals are held back from here on until a TerminationSignals takes
    // them, so that one that comes while the libraries and the toolkit start
    // (which puts in a SIGINT handler of its own) is neither fatal nor lost.
    // Only the calling thread's mask, which the threads it starts inherit.
    static void holdBackFromNowOn();

    // Takes the signals, those held back since holdBackFromNowOn() included.
    // A SIGHUP that whoever started the process ignores (nohup) stays ignored.
    TerminationSignals(ShutdownDeadline& deadline, std::function<void()> quit);
    ~TerminationSignals();

    // Whether a signal has come since the object was made, whether or not
    // its quit has reached `quit`: the thread that hands it over may run
    // late on a busy machine. One held back since the process began is
    // known once the constructor has returned. Any thread.
    bool hasSignalCome() const;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void watch();

    ShutdownDeadline& deadline;
    const std::function<void()> quit;
    std::thread watcher;
};

}  // namespace app
