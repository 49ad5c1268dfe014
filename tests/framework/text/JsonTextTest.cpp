#include "framework/text/JsonText.h"

#include <gtest/gtest.h>

using framework::text::JsonText;

TEST(JsonTextTest, NumbersTheReaderCannotHoldAreRefusedOnlyOutsideStrings) {
    struct Case {
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {R"({"n": 123456789012345678})", false},
        {R"({"n": 1234567890123456789})", true},
        {R"({"t": "r:12345678901234567890123"})", false},
        {R"(['it"s', 5])", false},
        {R"({"e": "a\"1234567890123456789"})", false},
        {R"(['"', 12345678901234567890])", true},
        {"[1.5e-123456789, true]", false},
        {"[1.5e-1234567890]", true},
        {"[-5, - 7]", false},
        {"[-]", true},
        {"[-x99999999999999]", true},
        {"[\"-x\", -1]", false},
    };
    for (const auto& c : cases) {
        juce::var parsed;
        const auto result = JsonText::parse(c.text, parsed);
        EXPECT_EQ(result.failed(), c.refused) << c.text;
        EXPECT_EQ(parsed.isVoid(), c.refused) << c.text;
    }
}

TEST(JsonTextTest, SyntaxErrorsLeaveNoHalfReadValue) {
    juce::var parsed("stale");
    EXPECT_TRUE(JsonText::parse(R"({"a": [1, 2})", parsed).failed());
    EXPECT_TRUE(parsed.isVoid());
    ASSERT_TRUE(JsonText::parse(R"({"a": [1, -2]})", parsed).wasOk());
    EXPECT_EQ(static_cast<int>(parsed["a"][1]), -2);
}
