// A shown window that holds a text field and has settled lets the toolkit's
// timer thread sleep: no timer of the toolkit polls the pointer for the
// field, and the checks of which window is active end after a while. Real
// windows, so this runs under Xvfb.
#include "ui/ComponentRendering.h"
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

// The voluntary context switches of this process's thread of that name so
// far: each is one wake of a thread that slept; -1 when there is no such thread.
long long wakesOfThread(const juce::String& name) {
    for (const auto& task : juce::File("/proc/self/task").findChildFiles(juce::File::findDirectories, false)) {
        if (task.getChildFile("comm").loadFileAsString().trim() != name)
            continue;
        for (const auto& line : juce::StringArray::fromLines(task.getChildFile("status").loadFileAsString()))
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.fromFirstOccurrenceOf(":", false, false).trim().getLargeIntValue();
    }
    return -1;
}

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
    static bool timerThreadSlept() {
        const long long before = wakesOfThread("JUCE Timer");
        const auto spanEnd = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kQuietSpanMs);
        uitest::dispatchUntil([&] { return juce::Time::getMillisecondCounter() >= spanEnd; }, kSettleFailsafeMs);
        return before >= 0 && wakesOfThread("JUCE Timer") == before;
    }

    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(IdleWindowTest, AWindowWithATextFieldLetsTheTimerThreadSleepOnceSettled) {
    Window window;
    ASSERT_TRUE(uitest::dispatchUntil([&] { return window.isShowing(); }, kSettleFailsafeMs));
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(kSettleFailsafeMs);
    bool slept = false;
    while (!slept && juce::Time::getMillisecondCounter() < until)
        slept = timerThreadSlept();
    EXPECT_TRUE(slept) << "a timer of the toolkit keeps waking an idle window with a text field";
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
    while (!slept && juce::Time::getMillisecondCounter() < until) {
        if (!field.hasKeyboardFocus(false)) {
            field.grabKeyboardFocus();
            field.setCaretPosition(0);
            field.moveCaretToEnd();
            continue;
        }
        slept = timerThreadSlept() && field.hasKeyboardFocus(false);
    }
    EXPECT_TRUE(slept) << "a focused field's timer keeps waking the window";
}

}  // namespace
