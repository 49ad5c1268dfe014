#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <future>

namespace {

// The first start on a data folder listens on the message thread, which the
// test runs while a later start hands over from a thread of its own, as a
// second process would (the lock that tells the two apart is per process: the
// window test starts two).
class SingleInstanceTest : public ::testing::Test {
protected:
    ~SingleInstanceTest() override { folder.deleteRecursively(); }

    // The later start's answer, the message loop running until it comes.
    bool handOverFromAnotherStart(const juce::String& commandLine, int timeoutMs) {
        auto answer = std::async(std::launch::async, [this, commandLine, timeoutMs] {
            return app::SingleInstance::handOver(folder, commandLine, timeoutMs);
        });
        while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        return answer.get();
    }

    const juce::ScopedJuceInitialiser_GUI toolkit;
    const juce::File folder = juce::File::createTempFile("sonocraft-instance");
};

TEST_F(SingleInstanceTest, TheRunningOneAnswersEachHandoverOnceItHasHandledIt) {
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    // The pipe opens again for each next start; one without arguments is a
    // handover too.
    for (const auto* commandLine : {"--simulated-pedal legacy", "", "--developer"})
        EXPECT_TRUE(handOverFromAnotherStart(commandLine, 10000)) << commandLine;
    EXPECT_EQ(received, juce::StringArray({"--simulated-pedal legacy", "", "--developer"}));
}

TEST_F(SingleInstanceTest, AHandoverNobodyAnswersFails) {
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    // Holding the folder but not listening: the later start is told it was not taken.
    EXPECT_FALSE(handOverFromAnotherStart("--developer", 500));
}

// A program that opens the pipe and sends nothing (a stray reader or writer of
// the data folder) does not stand between a later start and the running one.
TEST_F(SingleInstanceTest, AConnectionThatSendsNothingDoesNotKeepLaterStartsOut) {
    app::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    juce::StringArray received;
    first.listen([&](const juce::String& commandLine) { received.add(commandLine); });

    juce::NamedPipe silent;
    ASSERT_TRUE(silent.openExisting(folder.getChildFile(app::SingleInstance::kPipeName).getFullPathName()));

    EXPECT_TRUE(handOverFromAnotherStart("--developer", 15000));
    EXPECT_EQ(received, juce::StringArray({"--developer"}));
}

}  // namespace
