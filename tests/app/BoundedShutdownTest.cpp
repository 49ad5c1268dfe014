#include "app/BoundedShutdown.h"
#include "analytics/AnalyticsQueueFile.h"
#include "analytics/HangingAnalyticsSender.h"
#include "analytics/QueuedEventNames.h"
#include "analytics/UsageAnalyticsDestination.h"
#include "app/ApplicationProcess.h"
#include "pedal/ManualMessageThread.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <juce_core/juce_core.h>

namespace {

constexpr int kFailsafeMs = 60000;
constexpr int kShortLimitMs = 200;

// A clock the test moves by hand. A move wakes the deadline's thread and
// waits until it has looked at the new time: asleep again, or ended.
class HandMovedClock : public app::ShutdownClock {
public:
    TimePoint now() const override {
        const std::lock_guard<std::mutex> guard(lock);
        return current;
    }

    void sleepUntil(std::unique_lock<std::mutex>& guard, std::condition_variable& changed,
                    TimePoint until) const override {
        {
            const std::lock_guard<std::mutex> mine(lock);
            // Moved since the deadline asked the time: no notification comes
            // for it, and the move waits on until the deadline has ended.
            if (current >= until)
                return;
            sleeper = {guard.mutex(), &changed};
            sleepingAt = current;
            looked.notify_all();
        }
        changed.wait(guard);
    }

    // False when the deadline's thread did not look within the failsafe.
    bool move(std::chrono::milliseconds by) {
        Sleeper woken;
        {
            const std::lock_guard<std::mutex> guard(lock);
            current += by;
            woken = sleeper;
        }
        if (woken.changed != nullptr) {
            // Under the deadline's lock, so the notification cannot come
            // between its look at the time and its sleep.
            const std::lock_guard<std::mutex> guard(*woken.lock);
            woken.changed->notify_all();
        }
        std::unique_lock<std::mutex> guard(lock);
        return looked.wait_for(guard, std::chrono::milliseconds(kFailsafeMs),
                               [this] { return ended || sleepingAt == current; });
    }

    // The deadline's end, on its thread.
    void end() {
        const std::lock_guard<std::mutex> guard(lock);
        ended = true;
        looked.notify_all();
    }

    bool hasEnded() const {
        const std::lock_guard<std::mutex> guard(lock);
        return ended;
    }

private:
    struct Sleeper {
        std::mutex* lock = nullptr;
        std::condition_variable* changed = nullptr;
    };

    mutable std::mutex lock;  // guards the fields below
    mutable std::condition_variable looked;
    TimePoint current{};
    mutable Sleeper sleeper;
    mutable TimePoint sleepingAt = TimePoint::min();
    bool ended = false;
};

// The deadline with an end that is only noted.
class Deadline {
public:
    Deadline(int reachLimitMs, int limitMs) : deadline(reachLimitMs, limitMs, [this] { ended.signal(); }) {}
    bool endedWithin(int timeoutMs) const { return ended.wait(timeoutMs); }

    juce::WaitableEvent ended;
    app::ShutdownDeadline deadline;
};

// A quit that waits for the message thread to finish what it was doing: the
// ordered shutdown, once it starts, has its whole limit however late that is,
// and a quick one ends nothing.
TEST(ShutdownDeadlineTest, AShutdownThatStartsLateHasItsWholeLimit) {
    Deadline watch(kFailsafeMs, kShortLimitMs);
    watch.deadline.arm();
    // The message thread busy for longer than the shutdown's own limit,
    // which a deadline counted from the quit would already have ended.
    EXPECT_FALSE(watch.endedWithin(2 * kShortLimitMs));
    watch.deadline.shutdownStarted();
    watch.deadline.disarm();
    EXPECT_FALSE(watch.endedWithin(0));
}

// What holds the process up is cut off: a message thread that never gets to
// the shutdown, and a shutdown that waits on a thread that never ends.
TEST(ShutdownDeadlineTest, EndsAShutdownHeldUpBeforeOrAfterItStarts) {
    struct Case {
        const char* how;
        int reachLimitMs;
        int limitMs;
        bool quitAsked;
        bool started;
    };
    const Case cases[] = {
        {"never started", kShortLimitMs, kFailsafeMs, true, false},
        {"started and held up", kFailsafeMs, kShortLimitMs, true, true},
        {"started without a quit asked for", kFailsafeMs, kShortLimitMs, false, true},
    };
    for (const auto& c : cases) {
        Deadline watch(c.reachLimitMs, c.limitMs);
        if (c.quitAsked)
            watch.deadline.arm();
        if (c.started)
            watch.deadline.shutdownStarted();
        EXPECT_TRUE(watch.endedWithin(kFailsafeMs)) << c.how;
    }
}

// The limit the application runs with is the one it promises: a shutdown
// held up after it started ends once 1.5 s are up, never before, and not
// long after; the slack only covers a busy machine that wakes the
// deadline's thread late.
TEST(ShutdownDeadlineTest, AHeldUpShutdownEndsWhenThePromisedLimitIsUp) {
    constexpr double kPromisedLimitMs = 1500;
    constexpr int kWakeSlackMs = 3000;
    Deadline watch(app::ShutdownDeadline::kReachLimitMs, app::ShutdownDeadline::kLimitMs);
    watch.deadline.arm();
    const auto started = juce::Time::getMillisecondCounterHiRes();
    watch.deadline.shutdownStarted();
    ASSERT_TRUE(watch.endedWithin(static_cast<int>(kPromisedLimitMs) + kWakeSlackMs))
        << "a held-up shutdown outlives the 1.5 s it is promised";
    EXPECT_GE(juce::Time::getMillisecondCounterHiRes() - started, kPromisedLimitMs)
        << "the shutdown is cut off before its 1.5 s";
}

// The limits the application runs with are the ones it promises, counted
// on a clock moved by hand: a quit the message thread never gets to is ended
// once 10 s are up, and an ordered shutdown held up once 1.5 s are up from
// its start, however long the message thread took to get there; not a
// millisecond before.
TEST(ShutdownDeadlineTest, TheApplicationsLimitsAreTheOnesItPromises) {
    using std::chrono::milliseconds;
    struct Case {
        const char* how;
        bool quitAsked;
        milliseconds busyBeforeTheShutdown;  // the message thread finishing what it was doing
        bool started;
        milliseconds promised;
    };
    const Case cases[] = {
        {"never started", true, milliseconds(0), false, milliseconds(10000)},
        {"started at once and held up", true, milliseconds(0), true, milliseconds(1500)},
        {"started late and held up", true, milliseconds(9000), true, milliseconds(1500)},
        {"started without a quit asked for", false, milliseconds(0), true, milliseconds(1500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        HandMovedClock clock;
        app::ShutdownDeadline deadline(
            app::ShutdownDeadline::kReachLimitMs, app::ShutdownDeadline::kLimitMs, [&clock] { clock.end(); }, clock);
        if (c.quitAsked)
            deadline.arm();
        if (c.busyBeforeTheShutdown > milliseconds(0)) {
            ASSERT_TRUE(clock.move(c.busyBeforeTheShutdown));
        }
        if (c.started)
            deadline.shutdownStarted();
        ASSERT_TRUE(clock.move(c.promised - milliseconds(1)));
        EXPECT_FALSE(clock.hasEnded()) << "ended before its limit";
        ASSERT_TRUE(clock.move(milliseconds(1)));
        EXPECT_TRUE(clock.hasEnded()) << "not ended at its limit";
    }
}

// The usage events, the last one logged included, are in the queue file
// before the shutdown waits for the analytics thread, whose post may hang
// past the deadline: what the deadline's end leaves is what the next start
// sends. The post answers once the events are kept (or the time is up), and
// they are then kept once.
TEST(ShutdownDeadlineTest, UsageEventsAreKeptBeforeTheDeadlineCutsOffAHangingPost) {
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread clock;
    settings::AppSettings settings(profile.getDataFolder(), clock);
    settings.setBool(settings::AppSettings::kAnalyticsEnabled, true);
    const auto queueFile = profile.getDataFolder().getChildFile(analytics::AnalyticsQueueFile::kFileName);
    const auto keptNames = [&queueFile] { return support::analytics::queuedEventNames(queueFile); };
    auto hanging = std::make_unique<support::analytics::HangingAnalyticsSender>(200);
    auto& sender = *hanging;
    // What ending the process would leave.
    juce::String keptAtTheEnd;
    juce::WaitableEvent ended{true};  // stays signalled for both waiters
    app::ShutdownDeadline deadline(kFailsafeMs, app::ShutdownDeadline::kLimitMs, [&] {
        keptAtTheEnd = keptNames();
        ended.signal();
    });
    std::thread answer([&] {
        support::shell::waitUntil([&] { return ended.wait(0) || keptNames().contains("shutdown"); }, kFailsafeMs);
        sender.release();
    });

    auto analytics = std::make_unique<analytics::UsageAnalyticsDestination>(settings, "4.6.18", profile.getDataFolder(),
                                                                            std::move(hanging));
    analytics->logEvent("startup", {});
    analytics->start();
    EXPECT_TRUE(sender.waitUntilPosting(kFailsafeMs));
    analytics->logEvent("shutdown", {});
    deadline.shutdownStarted();
    analytics.reset();
    answer.join();
    ASSERT_TRUE(ended.wait(kFailsafeMs));

    EXPECT_TRUE(sender.wasCancelled());
    EXPECT_EQ(keptAtTheEnd.toStdString(), "startup,shutdown");
    EXPECT_EQ(keptNames().toStdString(), "startup,shutdown");
}

// Each termination signal is taken and quits, a closed terminal's SIGHUP
// too; a SIGHUP that whoever started the process ignores (nohup) stays
// ignored, so the application outlives the terminal it was started from.
// The quit is handed to a message thread that may be held by long work and
// never take it: the signal also sets the deadline, which then ends the
// process once the time to reach the shutdown is up.
TEST(TerminationSignalsTest, EachSignalQuitsUnderTheDeadlineAndAnIgnoredSighupStaysIgnored) {
    constexpr int kWakeSlackMs = 5000;
    const struct {
        const char* name;
        int signal;
        bool ignoredByTheStarter;
    } cases[] = {
        {"SIGHUP", SIGHUP, false},
        {"SIGTERM", SIGTERM, false},
        {"SIGINT", SIGINT, false},
        {"SIGHUP under nohup", SIGHUP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        struct sigaction before {};
        struct sigaction starter {};
        starter.sa_handler = c.ignoredByTheStarter ? SIG_IGN : SIG_DFL;
        sigemptyset(&starter.sa_mask);
        ASSERT_EQ(::sigaction(c.signal, &starter, &before), 0);
        {
            Deadline watch(kShortLimitMs, kFailsafeMs);
            juce::WaitableEvent quit;
            // Handed over, never taken.
            const app::TerminationSignals signals(watch.deadline, [&quit] { quit.signal(); });
            struct sigaction taken {};
            ASSERT_EQ(::sigaction(c.signal, nullptr, &taken), 0);
            if (c.ignoredByTheStarter) {
                EXPECT_EQ(taken.sa_handler, SIG_IGN);
            } else {
                ASSERT_NE(taken.sa_handler, SIG_DFL);
                ASSERT_NE(taken.sa_handler, SIG_IGN);
                ASSERT_EQ(::raise(c.signal), 0);
                EXPECT_TRUE(quit.wait(kFailsafeMs));
                EXPECT_TRUE(watch.endedWithin(kShortLimitMs + kWakeSlackMs)) << "the quit not taken ended nothing";
            }
        }
        ::sigaction(c.signal, &before, nullptr);
    }
}

// A signal held back since the process began is known as soon as the
// handlers are in, before its quit has been handed over: the thread that
// hands it over may run late on a busy machine, and the start asks this
// to end before its window whenever that thread runs.
TEST(TerminationSignalsTest, ASignalHeldBackIsKnownBeforeItsQuitIsHandedOver) {
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        struct sigaction starter {};
        struct sigaction before {};
        starter.sa_handler = SIG_DFL;
        sigemptyset(&starter.sa_mask);
        ASSERT_EQ(::sigaction(signal, &starter, &before), 0);
        sigset_t mask;
        ASSERT_EQ(pthread_sigmask(SIG_SETMASK, nullptr, &mask), 0);
        app::TerminationSignals::holdBackFromNowOn();
        ASSERT_EQ(::raise(signal), 0);  // pending for this thread until the handlers are in
        {
            Deadline watch(kFailsafeMs, kFailsafeMs);
            juce::WaitableEvent handingOver;
            juce::WaitableEvent handedOver;
            const app::TerminationSignals signals(watch.deadline, [&] {
                handingOver.wait(kFailsafeMs);
                handedOver.signal();
            });
            EXPECT_TRUE(signals.hasSignalCome());
            handingOver.signal();
            EXPECT_TRUE(handedOver.wait(kFailsafeMs));
        }
        pthread_sigmask(SIG_SETMASK, &mask, nullptr);
        ::sigaction(signal, &before, nullptr);
    }
}

}  // namespace
