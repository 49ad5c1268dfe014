// The toolkit's timers, as patched to let an idle application sleep. No
// window is opened, but the suite runs with those that test the patches, so
// that it is skipped, and says so, when the build left the patch out.
#include "ui/TickCounter.h"
#include "ui/ToolkitPatches.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

constexpr int kIntervalMs = 5;
constexpr int kRounds = 200;
// A tick of a 5 ms timer comes within this even on a busy machine; a timer
// thread asleep for good fails the test in seconds, not at the suite's limit.
constexpr int kTickFailsafeMs = 5000;

bool dispatchUntil(const std::function<bool()>& done) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kTickFailsafeMs);
    while (!done() && juce::Time::getMillisecondCounter() < until)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    return done();
}

// The timer thread asks the message thread to call the timers that are due
// and sleeps until the next is due; a call that comes late on a busy machine
// (it asks again after a while) then finds none due, and answers all the
// same. Such an answer, there when a timer next falls due, must not put the
// timer thread to sleep for good: the timer goes on ticking.
TEST(JuceTimers, TickOnAfterACallThatFoundNoTimerDue) {
    SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kEventsIdlePatched, "cmake/juce_events-idle.patch");
    const juce::ScopedJuceInitialiser_GUI toolkit;
    uitest::TickCounter timer;
    timer.startTimer(kIntervalMs);
    for (int round = 0; round < kRounds; ++round) {
        const int ticks = timer.ticks;
        ASSERT_TRUE(dispatchUntil([&] { return timer.ticks > ticks; })) << "no tick after round " << round;
        // Just ticked: this call finds no timer due.
        juce::Timer::callPendingTimersSynchronously();
    }
}

// The toolkit deletes its objects at shutdown newest first, the timer thread
// among them: one made before the thread goes after it, and a window's frame
// timer still running (a message box left open) is stopped only then, while
// something deleted in between has started and stopped a timer of its own,
// which made a timer thread anew. The process ends cleanly.
TEST(JuceTimers, ATimerStoppedAfterTheTimerThreadWentEndsCleanly) {
    SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kEventsIdlePatched, "cmake/juce_events-idle.patch");
    // Stops its timer only when deleted.
    struct LeftOpen : juce::DeletedAtShutdown {
        ~LeftOpen() override { timer.stopTimer(); }
        uitest::TickCounter timer;
    };
    struct TimedAtItsEnd : juce::DeletedAtShutdown {
        ~TimedAtItsEnd() override {
            uitest::TickCounter last;
            last.startTimer(kIntervalMs);
        }
    };
    // In a process started afresh, whose toolkit is this test's alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Both the toolkit's to delete, after the timer thread and newest first.
            auto* leftOpen = new LeftOpen;
            new TimedAtItsEnd;
            {
                // Made after both: the timer thread comes with the first timer.
                const juce::ScopedJuceInitialiser_GUI toolkit;
                leftOpen->timer.startTimer(kIntervalMs);
                dispatchUntil([&] { return leftOpen->timer.ticks > 0; });
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
