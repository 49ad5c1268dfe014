// A shown window that holds a text field and has settled lets the toolkit's
// timer thread sleep: no timer of the toolkit polls the pointer for the
// field, and the checks of which window is active end after a while. A
// pointer resting over a window with tooltips lets it sleep too, once the tip
// under it has shown. Real windows, so this runs under Xvfb.
#include "ui/ComponentRendering.h"
#include "ui/PointerInput.h"
#include "ui/ThreadRest.h"
#include "ui/ToolkitPatches.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace {

constexpr int kSettleFailsafeMs = 60000;
// Once settled no timer of the toolkit is left, so the timer thread sleeps
// through a whole span of this length without waking even once, however busy
// the machine. Longer than the slowest check that used to go on for good
// (which window is active, every 1.7 s).
constexpr int kQuietSpanMs = 3000;
// Spans a settling window is given before the timer thread must sleep
// through one: what showing it, a focus change or a pointer's move set off
// (the checks of the active window, a tip's delay, the last looks at the
// pointer) ends within the first two. A timer left running fails a test in
// these spans, not at the failsafe.
constexpr int kSettlingSpans = 4;

class Window : public juce::DocumentWindow {
public:
    Window() : juce::DocumentWindow("Idle", juce::Colours::darkgrey, 0) {
        field.setText("A text field");
        // The toolkit's caret blinks for as long as it exists (the
        // application has one of its own that stops); not what is tested here.
        field.setCaretVisible(false);
        field.setBounds(0, 0, 240, 30);
        setContentNonOwned(&field, true);
        setBounds(60, 60, 240, 60);
        setVisible(true);
    }
    ~Window() override { clearContentComponent(); }

    juce::TextEditor field;
};

class IdleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_TOOLKIT_PATCH(uitest::kEventsIdlePatched && uitest::kGuiIdlePatched,
                                   "cmake/juce_events-idle.patch and cmake/juce_gui_basics-idle.patch");
    }

    // Whether the timer thread slept through a span of kQuietSpanMs. With no
    // timer of our own, nothing but a timer of the toolkit (or a thread that
    // polls) can wake it: the wakes of handing a timer's call to a busy message
    // thread would blur the count.
    static bool timerThreadSlept() { return uitest::threadSleptThroughASpan("JUCE Timer", kQuietSpanMs); }

    // Whether the timer thread sleeps through one of kSettlingSpans spans.
    static bool timerThreadSleepsSoon() {
        return uitest::threadSleepsWithinSpans("JUCE Timer", kQuietSpanMs, kSettlingSpans);
    }

    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(IdleWindowTest, AWindowWithATextFieldLetsTheTimerThreadSleepOnceSettled) {
    Window window;
    ASSERT_TRUE(uitest::dispatchUntil([&] { return window.isShowing(); }, kSettleFailsafeMs));
    EXPECT_TRUE(timerThreadSleepsSoon()) << "a timer of the toolkit keeps waking an idle window with a text field";
}

// A field that holds the keyboard, its caret just moved (as a click or typing
// moves it), closes its edit for undo and then lets the timer thread sleep too.
TEST_F(IdleWindowTest, AFocusedFieldWhoseCaretMovedLetsTheTimerThreadSleepOnceSettled) {
    Window window;
    ASSERT_TRUE(uitest::dispatchUntil([&] { return window.isShowing(); }, kSettleFailsafeMs));
    auto& field = window.field;
    // The window's own focus event from the display can take the keyboard
    // from the field (which stops its timer): the field takes it back, its
    // caret moved again, and the look starts over.
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kSettleFailsafeMs);
    bool slept = false;
    for (int spans = 0; !slept && spans < kSettlingSpans && juce::Time::getMillisecondCounter() < until; ++spans) {
        if (!field.hasKeyboardFocus(false)) {
            field.grabKeyboardFocus();
            field.setCaretPosition(0);
            field.moveCaretToEnd();
            spans = -1;
            continue;
        }
        slept = timerThreadSlept() && field.hasKeyboardFocus(false);
    }
    EXPECT_TRUE(slept) << "a focused field's timer keeps waking the window";
}

// A window of two buttons, one with a tooltip, and the toolkit's tooltip
// window, which shows the tips inside it.
class TooltipWindowTest : public IdleWindowTest {
protected:
    static constexpr int kTipDelayMs = 300;

    void SetUp() override {
        IdleWindowTest::SetUp();
        if (IsSkipped())
            return;
        tipped.setTooltip("Opens the settings");
        tipped.onClick = [this] { ++presses; };
        area.setOpaque(true);
        area.addAndMakeVisible(tipped);
        area.addAndMakeVisible(untipped);
        tipped.setBounds(20, 20, 120, 30);
        untipped.setBounds(20, 80, 120, 30);
        area.setBounds(60, 60, 400, 200);
        ASSERT_TRUE(uitest::showInFrontAwayFromThePointer(area));
    }

    bool tipShown() const { return tips.isVisible(); }

    juce::Component area;
    juce::TextButton tipped{"Settings"};
    juce::TextButton untipped{"Library"};
    juce::TooltipWindow tips{&area, kTipDelayMs};
    int presses = 0;
};

// Wherever the pointer comes to rest over the window, the looks at it end:
// over a button with a tooltip once its tip has shown (the tip stays), over
// one without a tooltip, and where it pressed a button with one, before its
// tip showed or after (no tip shows there until the pointer moves on). Each
// case waits for the order it names: a press meant to come before the tip
// comes under a delay that outlasts the case, one meant to come after it
// waits for the tip. No case rests where an earlier one pressed: the toolkit
// shows no tip on the spot of the last press.
TEST_F(TooltipWindowTest, APointerAtRestLetsTheTimerThreadSleep) {
    constexpr int kTipNeverDueMs = 10 * kSettleFailsafeMs;
    const struct {
        const char* place;
        juce::Component* over;
        juce::Point<int> offset;
        int tipDelayMs;
        bool tipShowsFirst;
        bool pressed;
        bool tipStays;
    } rests[] = {
        {"over a button with a tooltip", &tipped, {}, kTipDelayMs, true, false, true},
        {"over a button without a tooltip", &untipped, {}, kTipDelayMs, false, false, false},
        {"where it pressed a button with a tooltip before its tip", &tipped, {}, kTipNeverDueMs, false, true, false},
        {"where it pressed a button with a tooltip after its tip", &tipped, {4, 0}, kTipDelayMs, true, true, false},
    };
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.place);
        ASSERT_TRUE(uitest::movePointer(area.getScreenBounds().getBottomRight() + juce::Point<int>(40, 40)));
        ASSERT_TRUE(uitest::dispatchUntil([this] { return !tipShown(); }, kSettleFailsafeMs));
        tips.setMillisecondsBeforeTipAppears(rest.tipDelayMs);
        ASSERT_TRUE(uitest::movePointerOnto(*rest.over, rest.offset));
        if (rest.tipShowsFirst) {
            ASSERT_TRUE(uitest::dispatchUntil([this] { return tipShown(); }, kSettleFailsafeMs));
            if (!rest.pressed) {
                EXPECT_TRUE(
                    uitest::writeArtifact(uitest::render(area, juce::Colours::black), "platform-tooltip-at-rest.png"));
            }
        }
        if (rest.pressed) {
            // The rest is looked at once the press has come: a tip shown
            // first lets the timer thread sleep until then.
            // On a loaded display a click can go astray before the window
            // has it: it is given again until the button has it.
            const int before = presses;
            for (int attempt = 0; attempt < 4 && presses == before; ++attempt) {
                ASSERT_TRUE(uitest::xdotool({"click", "1"}));
                uitest::dispatchUntil([&] { return presses > before; }, kSettleFailsafeMs / 4);
            }
            ASSERT_GT(presses, before);
        }
        EXPECT_TRUE(timerThreadSleepsSoon()) << "the pointer is still looked at while it rests";
        EXPECT_EQ(tipShown(), rest.tipStays);
    }
}

// Looks that ended at rest start again with the pointer's next move: the tip
// goes when the pointer leaves its button and shows again when it comes back.
TEST_F(TooltipWindowTest, TheNextMoveAfterARestShowsAndHidesTipsAgain) {
    ASSERT_TRUE(uitest::movePointerOnto(tipped));
    ASSERT_TRUE(uitest::dispatchUntil([this] { return tipShown(); }, kSettleFailsafeMs));
    ASSERT_TRUE(timerThreadSleepsSoon());

    ASSERT_TRUE(uitest::movePointerOnto(untipped));
    EXPECT_TRUE(uitest::dispatchUntil([this] { return !tipShown(); }, kSettleFailsafeMs));
    ASSERT_TRUE(timerThreadSleepsSoon());

    ASSERT_TRUE(uitest::movePointerOnto(tipped, {4, 0}));
    EXPECT_TRUE(uitest::dispatchUntil([this] { return tipShown(); }, kSettleFailsafeMs));
}

}  // namespace
