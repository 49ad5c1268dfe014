/*
 * Checks a JSON reader that screens its text before handing back a juce::var, and the helpers
 * around it. Numbers with too many digits, broken syntax and excessive nesting make parse() fail,
 * and the target is then void whatever it held before. toInt() turns a parsed value into an int or
 * returns the caller's fallback. The last tests cover characters that need two 16-bit halves, both
 * written out and read from escapes.
 */
#include "framework/text/JsonText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using framework::text::JsonText;

TEST(JsonTextTest, NumbersTheReaderCannotHoldAreRefusedOnlyOutsideStrings) {
    struct Case {
        const char* text;
        bool refused;
    };
    // The limit goes by digits: 18 pass and 19 do not, although 1234567890123456789 would fit a
    // signed 64-bit integer. In an exponent, 9 pass and 10 do not. Digits inside strings are free,
    // so the scan has to follow both quote styles and escapes: in ['"', 12345678901234567890] the
    // double quote is text, and taking it for an opening quote would hide the long number. A minus
    // needs a number after it, though a blank may stand between.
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
    // The old value makes it visible that a failed parse clears the target.
    juce::var parsed("stale");
    EXPECT_TRUE(JsonText::parse(R"({"a": [1, 2})", parsed).failed());
    EXPECT_TRUE(parsed.isVoid());
    // Fatal on failure, since the next line looks inside the parsed value.
    ASSERT_TRUE(JsonText::parse(R"({"a": [1, -2]})", parsed).wasOk());
    EXPECT_EQ(static_cast<int>(parsed["a"][1]), -2);
}

TEST(JsonTextTest, WholeNumbersAreReadOnlyWithinAnInt) {
    struct Case {
        const char* json;
        int expected;
    };
    // Fractions are cut toward zero before the range check matters: 2147483647.5 still gives the
    // largest int, while 2147483648.0 gives the fallback. 4294967299 is 2^32 + 3, which a plain
    // narrowing would turn into 3. Strings, booleans, null and arrays are not converted, even
    // where juce::var itself would do so.
    const Case cases[] = {
        {"[7]", 7},
        {"[-2147483648]", std::numeric_limits<int>::min()},
        {"[2147483647]", std::numeric_limits<int>::max()},
        {"[2147483648]", -1},
        {"[4294967299]", -1},
        {"[-2147483649]", -1},
        {"[3.9]", 3},
        {"[-0.5]", 0},
        {"[2147483647.5]", std::numeric_limits<int>::max()},
        {"[2147483648.0]", -1},
        {"[1e30]", -1},
        {"[-1e30]", -1},
        {"[\"12\"]", -1},
        {"[true]", -1},
        {"[null]", -1},
        {"[[1]]", -1},
    };
    for (const auto& c : cases) {
        juce::var parsed;
        // All these texts parse, so a -1 below comes from toInt() and not from a refused document.
        ASSERT_TRUE(JsonText::parse(c.json, parsed).wasOk()) << c.json;
        EXPECT_EQ(JsonText::toInt(parsed[0], -1), c.expected) << c.json;
    }
    // JSON has no spelling for NaN or infinity, so these values are built directly.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(JsonText::toInt(juce::var(notANumber), -1), -1);
    EXPECT_EQ(JsonText::toInt(juce::var(std::numeric_limits<double>::infinity()), -1), -1);
}

namespace {
// `levels` arrays or objects, one inside the next, around a number.
juce::String nested(int levels, bool objects) {
    // nested(2, true) gives {"a":{"a":1}}: the openers go in one by one, and each level needs just
    // one closing character.
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += objects ? "{\"a\":" : "[";
    text += "1";
    text.append(static_cast<size_t>(levels), objects ? '}' : ']');
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}
}  // namespace

TEST(JsonTextTest, NestingDeeperThanTheCapIsRefusedBeforeParsing) {
    // The cap itself is still allowed and one level more is not, for arrays and objects alike. In
    // the last row the escaped quote does not end the string, so the thousand brackets after it
    // remain text.
    const struct {
        juce::String text;
        bool refused;
    } cases[] = {
        {nested(JsonText::kMaxDepth, false), false},
        {nested(JsonText::kMaxDepth, true), false},
        {nested(JsonText::kMaxDepth + 1, false), true},
        {nested(JsonText::kMaxDepth + 1, true), true},
        // Deep enough to overflow any thread's stack in a recursive reader.
        {nested(400000, false), true},
        {nested(300000, true), true},
        {juce::String::repeatedString("[", 500000), true},
        // Brackets inside strings are text, not nesting.
        {"[\"" + juce::String::repeatedString("[{", 1000) + "\"]", false},
        {"['\\'" + juce::String::repeatedString("[", 1000) + "']", false},
    };
    for (const auto& c : cases) {
        // Some texts run to over a million characters, so only the start goes into the failure
        // message.
        SCOPED_TRACE(c.text.substring(0, 40));
        juce::var parsed("stale");
        EXPECT_EQ(JsonText::parse(c.text, parsed).failed(), c.refused);
        EXPECT_EQ(parsed.isVoid(), c.refused);
    }
}

// An emoji in a preset's name crosses the library pages as JSON text.
TEST(JsonTextTest, CharactersBeyondSixteenBitsSurviveTheRoundTrip) {
    const juce::String guitar = juce::String::charToString(0x1f3b8);
    const juce::String name = "Rock " + guitar + " \"live\" " + juce::String::charToString(0xe9) + guitar;
    juce::DynamicObject::Ptr object = new juce::DynamicObject();
    object->setProperty("name", name);
    object->setProperty(juce::Identifier("key" + guitar), 1);

    const juce::String text = JsonText::toString(juce::var(object.get()), true, 15);
    // The character must appear as itself in the output, not as a pair of escapes.
    EXPECT_TRUE(text.contains(guitar)) << text;
    // The toolkit's own reader reads it back whole, as does ours.
    const juce::var viaToolkit = juce::JSON::parse(text);
    EXPECT_EQ(viaToolkit["name"].toString(), name);
    juce::var viaOurs;
    ASSERT_TRUE(JsonText::parse(text, viaOurs).wasOk());
    EXPECT_EQ(viaOurs["name"].toString(), name);
    EXPECT_TRUE(viaOurs.hasProperty(juce::Identifier("key" + guitar)));
}

TEST(JsonTextTest, OnlyAnEscapedHighAndLowHalfBecomeOneCharacter) {
    // A high half and the low half right after it combine as (0xD83C - 0xD800) * 0x400 + (0xDFB8 -
    // 0xDC00) + 0x10000 = 0x1F3B8. Hex digits count in either case.
    const struct {
        const char* text;
        juce::String expected;
    } cases[] = {
        {R"(["\ud83c\udfb8"])", juce::String::charToString(0x1f3b8)},
        {R"(["\uD83C\uDFB8"])", juce::String::charToString(0x1f3b8)},
        {R"(["a\u00e9b"])", "a" + juce::String::charToString(0xe9) + "b"},
        // An escaped backslash followed by what looks like an escape is text.
        {R"(["\\ud83c\udfb8"])", "\\ud83c" + juce::String::charToString(0xdfb8)},
        // Halves out of order or alone stay as the reader reads them.
        {R"(["\udfb8\ud83c"])", juce::String::charToString(0xdfb8) + juce::String::charToString(0xd83c)},
        {R"(["\ud83c"])", juce::String::charToString(0xd83c)},
        {R"(["\ud83c\u0041"])", juce::String::charToString(0xd83c) + "A"},
        {R"(["\ud83c\udf"])", {}},
    };
    for (const auto& c : cases) {
        juce::var parsed;
        const auto result = JsonText::parse(c.text, parsed);
        // An empty expectation marks text that must be refused, here an escape cut to two digits.
        // A row that should parse to an empty string would need another marker.
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(result.failed()) << c.text;
            continue;
        }
        ASSERT_TRUE(result.wasOk()) << c.text;
        EXPECT_EQ(parsed[0].toString(), c.expected) << c.text;
    }
}
