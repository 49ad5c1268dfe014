// A shown window lets its frame timer sleep once it has nothing to draw, so an
// idle application is not woken at the display's rate, and still paints every
// repaint asked of it afterwards. Real windows, so these run under Xvfb.
#include "ui/ComponentRendering.h"
#include "ui/TickCounter.h"
#include "ui/ToolkitPatches.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

constexpr int kFailsafeMs = 60000;
// Ticks of a timer at the frame rate that pass without a frame before the
// frame timer counts as asleep: a running one would have ticked with them.
constexpr int kQuietTicks = 20;
// Seconds of frames within which the frames of a window that has nothing
// left to draw stop: a frame timer that runs on fails in these seconds.
constexpr int kStopWithinSeconds = 3;

class Square : public juce::Component {
public:
    void paint(juce::Graphics& g) override {
        g.fillAll(colour);
        ++paints;
    }

    juce::Colour colour = juce::Colours::darkblue;
    int paints = 0;
};

// Hears the next frame only, then lets go, so it never keeps the timer awake.
class NextFrame : public juce::ComponentPeer::VBlankListener {
public:
    explicit NextFrame(juce::ComponentPeer& peerToWatch) : peer(peerToWatch) { peer.addVBlankListener(this); }
    ~NextFrame() override { peer.removeVBlankListener(this); }

    void onVBlank() override {
        heard = true;
        peer.removeVBlankListener(this);
    }

    bool heard = false;

private:
    juce::ComponentPeer& peer;
};

int frameRateHz() {
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto hz = display != nullptr ? juce::roundToInt(display->verticalFrequencyHz.value_or(0.0)) : 0;
    return hz != 0 ? hz : 100;
}

class FrameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kGuiIdlePatched, "cmake/juce_gui_basics-idle.patch");
        square.setBounds(40, 40, 160, 120);
        square.addToDesktop(0);
        square.setVisible(true);
        ASSERT_TRUE(uitest::dispatchUntil([this] { return square.paints > 0; }, kFailsafeMs));
    }

    // Whether a frame passes unheard while a timer at the frame rate ticks
    // kQuietTicks times.
    bool framesStopped() {
        NextFrame next(*square.getPeer());
        uitest::TickCounter reference;
        reference.startTimerHz(frameRateHz());
        uitest::dispatchUntil([&] { return next.heard || reference.ticks >= kQuietTicks; }, kFailsafeMs);
        return !next.heard;
    }

    // How many frames a timer at the frame rate ticks through from now until
    // a look finds the frames stopped; `limit` when they go on that long.
    // Counted in frames of a timer at the same rate, so a busy machine slows
    // both alike.
    int ticksUntilFramesStop(int limit) {
        uitest::TickCounter reference;
        reference.startTimerHz(frameRateHz());
        while (reference.ticks < limit)
            if (framesStopped())
                return reference.ticks;
        return limit;
    }

    // Frames go on while a paint waits or its blit is in flight; then they
    // stop, within kStopWithinSeconds of frames.
    bool waitUntilFramesStop() {
        const int limit = kStopWithinSeconds * frameRateHz();
        return ticksUntilFramesStop(limit) < limit;
    }

    // The window as the X server shows it.
    juce::Image screenshot(const juce::String& fileName) {
        const auto file = uitest::getArtifactsFolder().getChildFile(fileName);
        const auto at = square.getScreenBounds();
        juce::ChildProcess import;
        const auto crop = juce::String(at.getWidth()) + "x" + juce::String(at.getHeight()) + "+" +
                          juce::String(at.getX()) + "+" + juce::String(at.getY());
        if (!import.start(juce::StringArray{"import", "-window", "root", "-crop", crop, "+repage",
                                            "png:" + file.getFullPathName()}))
            return {};
        uitest::dispatchUntil([&] { return !import.isRunning(); }, kFailsafeMs);
        return juce::ImageFileFormat::loadFrom(file);
    }
    juce::ScopedJuceInitialiser_GUI juce;
    Square square;
};

TEST_F(FrameTimerTest, AnIdleWindowStopsItsFramesAndStillPaintsARepaint) {
    ASSERT_TRUE(waitUntilFramesStop()) << "the frame timer of an idle window never stops";

    const auto paintsBefore = square.paints;
    square.colour = juce::Colours::orange;
    square.repaint();
    ASSERT_TRUE(uitest::dispatchUntil([&] { return square.paints > paintsBefore; }, kFailsafeMs));
    // Painted is not yet on the screen: the server draws it in its own turn.
    const auto showsOrange = [this] {
        const auto shown = screenshot("platform-frame-timer-repaint-after-idle.png");
        return shown.isValid() &&
               uitest::isNear(shown.getPixelAt(shown.getWidth() / 2, shown.getHeight() / 2), juce::Colours::orange);
    };
    EXPECT_TRUE(uitest::dispatchUntil(showsOrange, kFailsafeMs)) << "the repaint never reaches the screen";

    EXPECT_TRUE(waitUntilFramesStop()) << "frames go on after the repaint";
}

// The back buffer is kept for a few seconds after a paint, for the next one,
// but frames are not: a caret that blinks more often than that would keep
// them going for good. Counted in frames of a timer at the same rate, so a
// busy machine slows both alike.
TEST_F(FrameTimerTest, FramesStopSoonAfterAPaintWhileTheBackBufferIsKept) {
    ASSERT_TRUE(waitUntilFramesStop());
    // Three seconds of frames: how long the back buffer is kept.
    const int keptFrames = 3 * frameRateHz();
    for (int paint = 0; paint < 3; ++paint) {
        const auto paintsBefore = square.paints;
        square.colour = paint % 2 == 0 ? juce::Colours::orange : juce::Colours::darkblue;
        square.repaint();
        ASSERT_TRUE(uitest::dispatchUntil([&] { return square.paints > paintsBefore; }, kFailsafeMs));
        EXPECT_LT(ticksUntilFramesStop(keptFrames), keptFrames / 2)
            << "paint " << paint << ": frames go on with the back buffer";
    }
}

TEST_F(FrameTimerTest, AVBlankAttachmentMadeWhileTheWindowIdlesGetsFramesUntilItGoes) {
    ASSERT_TRUE(waitUntilFramesStop());

    int frames = 0;
    auto attachment = std::make_unique<juce::VBlankAttachment>(&square, [&] { ++frames; });
    EXPECT_TRUE(uitest::dispatchUntil([&] { return frames >= 3; }, kFailsafeMs));
    EXPECT_FALSE(framesStopped()) << "frames stop while an attachment listens";

    attachment.reset();
    EXPECT_TRUE(waitUntilFramesStop());
}

}  // namespace
