// A close asked for while the application's window is busy, in a real X
// server (run under Xvfb).
#include "app/MainWindow.h"
#include "MainContentFakes.h"
#include "ToolkitDisplay.h"
#include "model/AppModelFixture.h"
#include "ui/WindowManagerAtoms.h"

#include <gtest/gtest.h>

namespace {

constexpr juce::uint32 kDeadlineMs = 10000;

class MainWindowCloseTest : public AppModelFixture, protected uitest::MainContentFakes {
protected:
    static void SetUpTestSuite() { atoms = std::make_unique<uitest::WindowManagerAtoms>(); }
    static void TearDownTestSuite() { atoms.reset(); }
    void SetUp() override { ASSERT_TRUE(atoms->isAvailable()) << "needs an X display (xvfb-run)"; }

    // Runs the message loop until `done` or the deadline.
    static bool runUntil(const std::function<bool()>& done) {
        const auto until = juce::Time::getMillisecondCounter() + kDeadlineMs;
        while (!done() && juce::Time::getMillisecondCounter() < until)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return done();
    }

    static inline std::unique_ptr<uitest::WindowManagerAtoms> atoms;
};

// The toolkit hands out X events when its connection to the server turns
// readable. Its own requests to the server read whatever has arrived into
// Xlib's queue, where an event then waits for the next one to come. A close
// that came while the window was busy must still close it, without a second
// one: after a busy start the window may well get no other event.
TEST_F(MainWindowCloseTest, ACloseReadWhileTheWindowWasBusyClosesIt) {
    auto model = start();
    bool closeAsked = false;
    app::MainWindow window(*model, contentServices(), [&closeAsked] { closeAsked = true; });
    auto* peer = window.getPeer();
    ASSERT_NE(peer, nullptr);
    // The window's first events come and go: shown, painted.
    ASSERT_TRUE(runUntil([&window] { return window.isShowing(); }));
    ASSERT_TRUE(runUntil(toolkitdisplay::isQuiet));

    ASSERT_TRUE(toolkitdisplay::sendCloseFromOutside(reinterpret_cast<std::uintptr_t>(peer->getNativeHandle())));
    // The busy thread's own round trip reads the close into the queue.
    ASSERT_TRUE(toolkitdisplay::roundTripLeavesEventsQueued());

    EXPECT_TRUE(runUntil([&closeAsked] { return closeAsked; }));
}

}  // namespace
