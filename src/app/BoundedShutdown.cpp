/*
 * Ends a process that is slow to quit, using two watcher threads. A termination signal wakes the
 * first through a semaphore; it arms the deadline and then asks for the quit. The second sleeps
 * until the due time and runs the end function, unless disarm comes first. The deadline's flags
 * and due time change only under its mutex, and a notification follows each change.
 */
#include "app/BoundedShutdown.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

namespace app {

namespace {

class SteadyClock : public ShutdownClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(std::unique_lock<std::mutex>& guard, std::condition_variable& changed,
                    TimePoint until) const override {
        // May wake early without cause; watch compares the time again after each sleep.
        changed.wait_until(guard, until);
    }
};

}  // namespace

const ShutdownClock& ShutdownClock::system() {
    static const SteadyClock steady;
    return steady;
}

// The thread starts inside the initializer list. The watcher is declared last, so the mutex, the
// condition and the flags it uses already exist; keep that order.
ShutdownDeadline::ShutdownDeadline(int reachLimitMs_, int limitMs_, std::function<void()> end_,
                                   const ShutdownClock& clock_)
    : reachLimitMs(reachLimitMs_), limitMs(limitMs_), end(std::move(end_)), clock(clock_), watcher([this] {
          watch();
      }) {}

ShutdownDeadline::~ShutdownDeadline() {
    // Without this the join could wait forever for a deadline that was never armed.
    disarm();
    watcher.join();
}

void ShutdownDeadline::arm() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (armed || leaving)
            return;
        armed = true;
        due = clock.now() + std::chrono::milliseconds(reachLimitMs);
    }
    changed.notify_all();
}

void ShutdownDeadline::shutdownStarted() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (started || leaving)
            return;
        armed = true;
        started = true;
        // Replaces the reach limit instead of adding to it. With limits of 10000 and 1500 ms, a
        // quit at 0 s is due at 10 s; a shutdown starting at 3 s moves that to 4.5 s.
        due = clock.now() + std::chrono::milliseconds(limitMs);
    }
    changed.notify_all();
}

void ShutdownDeadline::disarm() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Never reset, so later calls to arm or shutdownStarted do nothing.
        leaving = true;
        armed = false;
    }
    changed.notify_all();
}

void ShutdownDeadline::endTheProcess(const std::string& whatWasLeft) {
    const std::string note = kEndedNote + whatWasLeft;
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, note.data(), note.size());
    // Skips exit handlers and static destructors, which could wait on the very threads that are
    // stuck.
    std::_Exit(0);
}

void ShutdownDeadline::watch() {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return armed || leaving; });
    // Waits for the time that is due now, again when the shutdown's start moves it.
    for (;;) {
        // Tested before the time, so a shutdown that finished wins even when the limit has passed
        // too.
        if (leaving)
            return;
        if (clock.now() >= due)
            break;
        clock.sleepUntil(guard, changed, due);
    }
    // The end function runs without the lock, so other threads can still call in. From here on
    // disarm no longer stops it.
    guard.unlock();
    end();
}

namespace {

// At file scope because a signal handler receives nothing but the signal number.
sem_t signalled;
// Set by the handler itself, on the thread the signal came to.
std::atomic<bool> signalCame{false};
// An atomic built on a lock could deadlock if the signal interrupted the thread holding that lock.
static_assert(std::atomic<bool>::is_always_lock_free, "set in a signal handler");
std::atomic<bool> watchLeaving{false};

constexpr int kTerminationSignals[] = {SIGHUP, SIGTERM, SIGINT};

extern "C" void onTerminationSignal(int) {
    signalCame = true;
    sem_post(&signalled);  // async-signal-safe
}

sigset_t terminationSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kTerminationSignals)
        sigaddset(&set, signal);
    return set;
}

}  // namespace

void TerminationSignals::holdBackFromNowOn() {
    const sigset_t set = terminationSignalSet();
    // Blocked signals stay pending; several of the same kind arrive as one.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignals::TerminationSignals(ShutdownDeadline& deadline_, std::function<void()> quit_)
    : deadline(deadline_), quit(std::move(quit_)) {
    // The order matters: semaphore and flags, then the thread, then the handlers, and the
    // unblocking last. A signal delivered at any point then finds what it needs.
    sem_init(&signalled, 0, 0);
    signalCame = false;
    watchLeaving = false;
    watcher = std::thread([this] { watch(); });
    // Over whatever handler is there, the toolkit's included.
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by a signal are restarted where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kTerminationSignals) {
        struct sigaction before {};
        if (signal == SIGHUP && sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
    // A signal held back since the start is handled now.
    const sigset_t set = terminationSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // A signal from now on still quits, through the deadline alone.
    watchLeaving = true;
    // Posted after the flag is set, so the woken thread sees it and leaves. The semaphore is not
    // destroyed, because the installed handler may still post to it.
    sem_post(&signalled);
    watcher.join();
}

bool TerminationSignals::hasSignalCome() const {
    return signalCame;
}

void TerminationSignals::watch() {
    bool quitting = false;
    for (;;) {
        // A signal handled on this thread interrupts the wait, which is then taken up again.
        while (sem_wait(&signalled) != 0 && errno == EINTR) {
        }
        if (watchLeaving)
            return;
        // Armed before the quit, so the limit already counts if quit is slow. A second Ctrl-C arms
        // nothing new and does not call quit again.
        deadline.arm();
        if (!quitting)
            quit();
        quitting = true;
    }
}

}  // namespace app
