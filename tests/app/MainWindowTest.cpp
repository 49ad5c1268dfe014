// The application's window in a real X server (run under Xvfb).
#include "app/MainWindow.h"
#include "MainContentFakes.h"
#include "ToolkitDisplay.h"
#include "model/AppModelFixture.h"
#include "ui/ComponentRendering.h"
#include "ui/TopLevelWindowWatch.h"

#include <gtest/gtest.h>

namespace {

using WindowIds = std::set<uitest::TopLevelWindowWatch::WindowId>;

constexpr int kDeadlineMs = 10000;

// What the settings hold from the last close.
struct Opening {
    const char* name;
    juce::Rectangle<int> saved;  // the content's place and size; empty: never closed
    bool closedMaximised;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

class MainWindowTest : public AppModelFixture,
                       public ::testing::WithParamInterface<Opening>,
                       protected uitest::MainContentFakes {
protected:
    static juce::Rectangle<int> mainUserArea() {
        return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    }
};

// However it opens, the window is one native window: made once, with its
// style, content and place, and shown once. A native window replaced after
// it shows flickers, and what the user typed or clicked into it is lost.
TEST_P(MainWindowTest, OpensAsOneNativeWindowThatStays) {
    const auto& opening = GetParam();
    auto model = start();
    model->saveScreenGeometry(opening.saved.getX(), opening.saved.getY(), opening.saved.getWidth(),
                              opening.saved.getHeight());
    model->setAppClosedWhileMaximized(opening.closedMaximised);
    const auto area = mainUserArea();  // the toolkit's own windows are made by now

    uitest::TopLevelWindowWatch watch;
    ASSERT_TRUE(watch.isAvailable());
    {
        app::MainWindow window(*model, contentServices(), [] {});
        auto* peer = window.getPeer();
        ASSERT_NE(peer, nullptr);
        const WindowIds shown{reinterpret_cast<uitest::TopLevelWindowWatch::WindowId>(peer->getNativeHandle())};
        // Shown (by a window manager, when one runs, in its own time), and
        // its first events from the server handled: exposure, placement, focus.
        EXPECT_TRUE(uitest::dispatchUntil([&] { return !watch.seen().mapped.empty() && toolkitdisplay::isQuiet(); },
                                          kDeadlineMs));

        const auto& content = window.getMainContent();
        EXPECT_EQ(window.isFullScreen(), opening.closedMaximised);
        if (opening.saved.isEmpty()) {
            EXPECT_EQ(content.getWidth(), 1023);
            EXPECT_EQ(content.getHeight(), 768);
            // Centred, up to the frame a window manager draws around it.
            const auto frameSize = peer->getFrameSizeIfPresent();
            const auto frame = frameSize ? *frameSize : juce::BorderSize<int>();
            EXPECT_NEAR(window.getBounds().getCentreX(), area.getCentreX(), 1 + frame.getLeftAndRight());
            EXPECT_NEAR(window.getBounds().getCentreY(), area.getCentreY(), 1 + frame.getTopAndBottom());
        } else if (!opening.closedMaximised) {
            // Placed again once a window manager's frame is known.
            EXPECT_TRUE(uitest::dispatchUntil([&] { return content.getScreenBounds() == opening.saved; }, kDeadlineMs))
                << content.getScreenBounds().toString();
        }

        // Through all of that, still the one window first shown.
        const auto seen = watch.seen();
        EXPECT_EQ(seen.created, shown);
        EXPECT_EQ(seen.mapped, shown);
        EXPECT_EQ(seen.destroyed, WindowIds{});
        EXPECT_TRUE(window.isShowing());
    }
    // Closing takes the one window away (a window manager's frame goes in its own time).
    EXPECT_TRUE(uitest::dispatchUntil([&] { return !watch.seen().destroyed.empty(); }, kDeadlineMs));
    EXPECT_EQ(watch.seen().destroyed, watch.seen().created);
    // Going, it asks the display server nothing more: the application has
    // recorded its place once, before taking it down.
    EXPECT_EQ(model->getScreenGeometry(), opening.saved) << model->getScreenGeometry().toString();
    EXPECT_EQ(model->getAppClosedWhileMaximized(), opening.closedMaximised);
}

INSTANTIATE_TEST_SUITE_P(Openings, MainWindowTest,
                         ::testing::Values(Opening{"FirstStart", {}, false},
                                           Opening{"WhereItWasClosed", {120, 90, 900, 640}, false},
                                           Opening{"Maximised", {0, 0, 1024, 768}, true}),
                         [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

class MainWindowCloseTest : public AppModelFixture, protected uitest::MainContentFakes {
protected:
    // Runs the message loop until `done` or the deadline, and nothing else:
    // only the window's own watch hands out what the toolkit read.
    static bool runUntil(const std::function<bool()>& done) {
        const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kDeadlineMs);
        while (!done()) {
            if (juce::Time::getMillisecondCounter() >= until)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        }
        return true;
    }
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
