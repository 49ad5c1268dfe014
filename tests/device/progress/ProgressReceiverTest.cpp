/*
 * Checks how a run of steps is turned into a progress value between 0 and 1. Each advance()
 * spreads what is left of the bar over the steps still to come, reports through the virtual
 * setProgress() and only then counts the step. Because the remainder is divided anew each time,
 * stepsTotal may be changed during a run without the bar jumping back. A subclass that records the
 * calls lets the tests look at each reported value, and reset() makes a receiver usable for
 * another run.
 */
#include "device/progress/ProgressReceiver.h"

#include <gtest/gtest.h>

#include <vector>

namespace device {
namespace {

// Records every call of setProgress with the step count it saw.
class RecordingReceiver : public ProgressReceiver {
public:
    using ProgressReceiver::ProgressReceiver;

    struct Call {
        float progress;
        juce::String text;
        int32_t stepsDoneDuringCall;
    };

    // Neither forwards to the base class nor stores the value in progress. The rising values in
    // the tests therefore can't depend on setProgress() keeping anything.
    void setProgress(float newProgress, juce::String text) override {
        calls.push_back({newProgress, std::move(text), stepsDone});
    }

    std::vector<Call> calls;
};

TEST(ProgressReceiverTest, StartsResetWithTheConfiguredCount) {
    RecordingReceiver receiver(12);
    EXPECT_EQ(receiver.progress, 0.0f);
    EXPECT_EQ(receiver.stepsDone, 0);
    EXPECT_EQ(receiver.stepsTotal, 12);
    EXPECT_EQ(receiver.configuredSteps, 12);
    EXPECT_TRUE(receiver.resultInfo.isEmpty());
}

TEST(ProgressReceiverTest, TwelveStepsGiveKOverTwelveAndExactlyOneAtTheEnd) {
    RecordingReceiver receiver(12);
    for (int k = 1; k <= 12; ++k)
        receiver.advance("step " + juce::String(k));

    ASSERT_EQ(receiver.calls.size(), 12u);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_NEAR(receiver.calls[size_t(k - 1)].progress, k / 12.0f, 1e-6f) << k;
        EXPECT_EQ(receiver.calls[size_t(k - 1)].text, "step " + juce::String(k));
    }
    // Compared exactly, unlike the steps before it: a sum of rounded twelfths could end slightly
    // beside 1, and a finished run must not.
    EXPECT_EQ(receiver.calls.back().progress, 1.0f);
}

TEST(ProgressReceiverTest, SetProgressSeesTheCountBeforeTheStep) {
    RecordingReceiver receiver(3);
    receiver.advance("a");
    receiver.advance("b");
    // The first call sees 0 and the second sees 1, so an override that shows a step number has to
    // add one.
    EXPECT_EQ(receiver.calls[0].stepsDoneDuringCall, 0);
    EXPECT_EQ(receiver.calls[1].stepsDoneDuringCall, 1);
    EXPECT_EQ(receiver.stepsDone, 2);
}

TEST(ProgressReceiverTest, RaisingTheTotalSpreadsTheRemainderEvenly) {
    RecordingReceiver receiver(12);
    for (int k = 0; k < 3; ++k)
        receiver.advance({});
    // Three of twelve steps have brought the bar to 0.25. With 14 in total, 11 steps remain for
    // the other 0.75, about 0.068 each instead of 0.083.
    receiver.stepsTotal = 14;
    for (int k = 0; k < 11; ++k)
        receiver.advance({});

    ASSERT_EQ(receiver.calls.size(), 14u);
    EXPECT_NEAR(receiver.calls[2].progress, 0.25f, 1e-6f);
    for (size_t i = 3; i < 13; ++i) {
        EXPECT_NEAR(receiver.calls[i].progress - receiver.calls[i - 1].progress, 0.75f / 11.0f, 1e-5f) << i;
        EXPECT_GT(receiver.calls[i].progress, receiver.calls[i - 1].progress);
    }
    EXPECT_EQ(receiver.calls.back().progress, 1.0f);
}

// One import step is made per full 500 records, so 12345 records give 24. The eleven fixed steps
// plus these make the total: 11 + 24 = 35, written as 12 + 23.
struct ImportSizingCase {
    int recordsCounted;
    int stepsTotalAfterSizing;
    int importSteps;
};

// A public-content run: eleven fixed steps and one import step reserved in
// the configured count of 12; the import re-sizes the run by its records.
// Every planned step is made, so the last one lands on exactly 1.
TEST(ProgressReceiverTest, ImportSizingStillEndsAtExactlyOne) {
    const ImportSizingCase cases[] = {
        {499, 11, 0},
        {999, 12, 1},
        {1000, 13, 2},
        {12345, 12 + 23, 24},
    };
    for (const auto& c : cases) {
        RecordingReceiver receiver(12);
        for (int k = 0; k < 8; ++k)  // six downloads, update, load
            receiver.advance({});
        // The -1 takes back the import step reserved in the count of 12. With 499 records the
        // quotient is 0, the total drops to 11, and the 8 + 3 fixed steps alone must fill the bar.
        receiver.stepsTotal += c.recordsCounted / 500 - 1;
        EXPECT_EQ(receiver.stepsTotal, c.stepsTotalAfterSizing) << c.recordsCounted;
        for (int k = 0; k < c.importSteps; ++k)
            receiver.advance({});
        for (int k = 0; k < 3; ++k)  // image packages
            receiver.advance({});
        ASSERT_FALSE(receiver.calls.empty());
        EXPECT_EQ(receiver.calls.back().progress, 1.0f) << c.recordsCounted;
        EXPECT_EQ(receiver.stepsDone, receiver.stepsTotal);
    }
}

TEST(ProgressReceiverTest, OverrunningTheStepsStaysAtOne) {
    RecordingReceiver receiver(2);
    for (int k = 0; k < 5; ++k)
        receiver.advance({});
    ASSERT_EQ(receiver.calls.size(), 5u);
    // Starts at the second call, because the first of two steps reports only one half.
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(receiver.calls[i].progress, 1.0f) << i;

    // Lowering the total below the steps made does not divide by a negative.
    RecordingReceiver lowered(12);
    for (int k = 0; k < 4; ++k)
        lowered.advance({});
    // Four steps are already made, so 2 - 4 would leave -2 steps to share the remainder. The next
    // step has to go straight to 1.
    lowered.stepsTotal = 2;
    lowered.advance({});
    EXPECT_EQ(lowered.calls.back().progress, 1.0f);

    // A total of zero leaves nothing to divide by, and the first step already completes the bar.
    RecordingReceiver none(0);
    none.advance({});
    EXPECT_EQ(none.calls.back().progress, 1.0f);
}

TEST(ProgressReceiverTest, AppendTextSeparatesParagraphsWithAnEmptyLine) {
    RecordingReceiver receiver(12);
    receiver.appendText("12 SonoCrafts added.");
    // The first paragraph gets no separator in front; the empty line appears only once there is
    // text to separate from.
    EXPECT_EQ(receiver.resultInfo, "12 SonoCrafts added.");
    receiver.appendText("3 SonoCrafts updated.");
    EXPECT_EQ(receiver.resultInfo, "12 SonoCrafts added.\n\n3 SonoCrafts updated.");
}

TEST(ProgressReceiverTest, ResetAfterARunRestoresTheConfiguredCount) {
    RecordingReceiver receiver(13);
    receiver.advance({});
    receiver.stepsTotal = 26;
    receiver.appendText("done");
    receiver.reset();
    EXPECT_EQ(receiver.progress, 0.0f);
    EXPECT_EQ(receiver.stepsDone, 0);
    // The total goes back to the 13 given at construction, not to the 26 set during the run.
    EXPECT_EQ(receiver.stepsTotal, 13);
    EXPECT_EQ(receiver.resultInfo, "");

    receiver.advance({});
    // Shows that the next run really uses the restored count: one step is 1/13, where a leftover
    // total would give 1/26.
    EXPECT_NEAR(receiver.calls.back().progress, 1.0f / 13.0f, 1e-6f);
}

}  // namespace
}  // namespace device
