#include "app/BoundedShutdown.h"

#include <gtest/gtest.h>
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

}  // namespace
