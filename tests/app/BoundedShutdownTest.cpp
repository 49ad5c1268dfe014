#include "app/BoundedShutdown.h"
#include "analytics/AnalyticsQueueFile.h"
#include "analytics/HangingAnalyticsSender.h"
#include "analytics/QueuedEventNames.h"
#include "analytics/UsageAnalyticsDestination.h"
#include "app/ApplicationProcess.h"
#include "pedal/ManualMessageThread.h"
#include "storage/TemporaryProfile.h"

#include <gtest/gtest.h>
#include <thread>
#include <juce_core/juce_core.h>

namespace {

constexpr int kFailsafeMs = 60000;
constexpr int kShortLimitMs = 200;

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

// The usage events, the last one logged included, are in the queue file
// before the shutdown waits for the analytics thread, whose post may hang
// past the deadline: what the deadline's end leaves is what the next start
// sends. The post answers once the events are kept (or the time is up), and
// they are then kept once.
TEST(ShutdownDeadlineTest, UsageEventsAreKeptBeforeTheDeadlineCutsOffAHangingPost) {
    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread clock;
    app::AppSettings settings(profile.getDataFolder(), clock);
    settings.setBool(app::AppSettings::kAnalyticsEnabled, true);
    const auto queueFile = profile.getDataFolder().getChildFile(app::AnalyticsQueueFile::kFileName);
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

    auto analytics = std::make_unique<app::UsageAnalyticsDestination>(settings, "4.6.18", profile.getDataFolder(),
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

}  // namespace
