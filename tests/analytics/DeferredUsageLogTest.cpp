#include "analytics/DeferredUsageLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kFailsafeMs = 20000;

// A destination a call stays inside until the test lets it go, as a thread
// logging at shutdown may be when the destination is taken away.
class HeldDestination : public analytics::UsageLogIf {
public:
    void logEvent(const juce::String& name, const juce::StringPairArray&) override {
        entered.signal();
        release.wait(kFailsafeMs);
        const std::lock_guard<std::mutex> guard(lock);
        names.add(name);
    }

    juce::StringArray logged() {
        const std::lock_guard<std::mutex> guard(lock);
        return names;
    }

    juce::WaitableEvent entered{true};
    juce::WaitableEvent release{true};

private:
    std::mutex lock;  // guards names
    juce::StringArray names;
};

// Whether the thread of this process with that id sleeps (blocked, not runnable).
bool isAsleep(pid_t thread) {
    const auto stat = juce::File("/proc/self/task/" + juce::String(thread) + "/stat").loadFileAsString();
    return stat.fromLastOccurrenceOf(")", false, false).trim().startsWith("S");
}

// Waits until `happened` answers true, looking every millisecond; false when the failsafe ran out.
template <typename Condition>
bool waitFor(Condition happened) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFailsafeMs);
    while (!happened()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

// The shutdown takes the destination away and deletes it while another
// thread may be inside a call to it: taking it away waits for that call, and
// no later event reaches it.
TEST(DeferredUsageLogTest, TakingTheDestinationAwayWaitsForACallUnderWay) {
    analytics::DeferredUsageLog log;
    log.logEvent("before", {});
    HeldDestination destination;
    log.setDestination(&destination);

    std::thread caller([&] { log.logEvent("shutdown", {}); });
    ASSERT_TRUE(destination.entered.wait(kFailsafeMs));
    std::atomic<pid_t> taker{0};
    std::atomic<bool> takenAway{false};
    std::thread shutdown([&] {
        taker = static_cast<pid_t>(::syscall(SYS_gettid));
        log.setDestination(nullptr);
        takenAway = true;
    });
    // Either it returns while the call is inside, or it sleeps until the call has left.
    const bool settled = waitFor([&] { return takenAway || (taker != 0 && isAsleep(taker)); });
    EXPECT_FALSE(takenAway) << "the destination was taken away with a call still inside it";
    destination.release.signal();
    shutdown.join();
    caller.join();
    ASSERT_TRUE(settled);
    EXPECT_TRUE(takenAway);

    log.logEvent("after", {});
    EXPECT_EQ(destination.logged(), juce::StringArray{"shutdown"});
}
