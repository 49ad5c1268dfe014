// What a failed assertion about JUCE text says: the texts compared, a C
// string's included, not where it lies in memory.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <string>

namespace {

// The message of the one failure the assertions in `assertions` report.
std::string failureOf(const std::function<void()>& assertions) {
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        assertions();
    }
    return failures.size() == 1 ? failures.GetTestPartResult(0).message() : "no one failure";
}

}  // namespace

TEST(AssertionText, AFailedComparisonOfJuceTextWithACStringShowsTheCStringAsText) {
    const char* const meant = "the text meant";
    const struct {
        const char* what;
        std::function<void()> assertions;
    } cases[] = {
        {"equal to a C string", [&] { EXPECT_EQ(juce::String("another text"), meant); }},
        {"other than a C string", [&] { EXPECT_NE(juce::String("the text meant"), meant); }},
        {"equal to a literal", [] { EXPECT_EQ(juce::String("another text"), "the text meant"); }},
    };
    for (const auto& c : cases) {
        const auto message = failureOf(c.assertions);
        EXPECT_THAT(message, ::testing::HasSubstr("\"the text meant\"")) << c.what;
        EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("0x"))) << c.what;
    }
}
