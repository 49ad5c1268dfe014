// A window that goes while a test still looks at it (the application
// crashed, say) fails that test, naming the X error, instead of ending the
// test program with it; the tests after it still run.
#include "ApplicationWindowFixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace windowtest;
using VanishedWindowTest = ApplicationWindowFixture;

TEST_F(VanishedWindowTest, LookingAtAWindowThatWentFailsTheTestThatLooks) {
    support::shell::ApplicationProcess process(SONOCRAFT_EXECUTABLE, root, {"--simulated-pedal", "legacy"});
    const auto window = process.waitForWindow(kWindowWaitMs);
    ASSERT_TRUE(window.isNotEmpty());
    process.signalAndWait(SIGKILL, kShutdownLimitMs);
    ASSERT_EQ(process.getPid(), -1);
    // The server takes the window away once it has read the end of the connection.
    ASSERT_TRUE(support::shell::waitUntil(
        [] {
            return support::shell::runCommand({"xdotool", "search", "--name", "^SonoCraft$"}).isEmpty();
        },
        kWindowWaitMs));

    bool shown = true;
    EXPECT_NONFATAL_FAILURE(
        shown = waitForScreen(
            window, artifacts.getChildFile("vanished_window.png"), [](const juce::Image&) { return true; }, 0),
        "BadWindow");
    EXPECT_FALSE(shown);
}

}  // namespace
