/*
 * Checks the handling of raw bytes as UTF-8: telling valid from invalid input, repairing what is
 * invalid, counting encoded bytes and copying text into fixed-size fields. The expectations are
 * tied to what JUCE's own string functions accept and report.
 */
#include "framework/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using framework::text::Utf8Text;

TEST(Utf8TextTest, ChecksAndRepairsEachKindOfSequence) {
    // This is U+FFFD, the replacement character. Repair puts one in for each bad byte, not one per
    // broken sequence, so a three-byte surrogate gives three. Overlong forms are refused although
    // they decode: C0 AF would be '/'. F4 90 80 80 would be 0x110000, one past the last code
    // point. A zero byte counts as invalid too, because it would end a JUCE string early.
    const std::string r = "\xef\xbf\xbd";
    const struct {
        const char* what;
        std::string bytes;
        bool valid;
        std::string repaired;
    } cases[] = {
        {"ASCII", "abc", true, "abc"},
        {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb8", true,
         "\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb8"},
        {"lone continuation", "a\x80z", false, "a" + r + "z"},
        {"cut at the end", "a\xe2\x82", false, "a" + r + r},
        {"lead byte at the end", "\xc3", false, r},
        {"overlong slash", "\xc0\xaf", false, r + r},
        {"overlong three bytes", "\xe0\x80\xaf", false, r + r + r},
        {"surrogate", "\xed\xa0\x80", false, r + r + r},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false, r + r + r + r},
        {"invalid lead", "\xff\xfe", false, r + r},
        {"zero byte", std::string("a\0b", 3), false, "a" + r + "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Text::isValid(c.bytes.data(), c.bytes.size()), c.valid) << c.what;
        const juce::String repaired = Utf8Text::repair(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(std::string(repaired.toRawUTF8()), c.repaired) << c.what;
        // Everything JUCE does with the result stays inside it.
        EXPECT_EQ(repaired.lastIndexOf("_"), -1) << c.what;
    }
}

TEST(Utf8TextTest, CountsATextsBytesAsJuceWouldEncodeThem) {
    for (const auto& text : {juce::String(), juce::String("abc"),
                             juce::String::fromUTF8("\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb8 and more")}) {
        EXPECT_EQ(Utf8Text::byteCount(text), text.getNumBytesAsUTF8()) << text;
    }
    // A fixed figure beside the comparison with JUCE: 2 + 3 + 4 bytes, with no terminator counted.
    EXPECT_EQ(Utf8Text::byteCount(juce::String::fromUTF8("\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb8")), 9u);
}

TEST(Utf8TextTest, AFieldIsCutAtACharacterBoundary) {
    const juce::String e = juce::String::fromUTF8("\xC3\xA9");  // two bytes
    struct Case {
        juce::String text;
        size_t expectedBytes;
    };
    // A field of 64 bytes holds 63 of text and the terminator. After 62 letters a two-byte
    // character would need 64, so it is dropped whole; after 61 it fits exactly.
    const Case cases[] = {
        {juce::String::repeatedString("a", 62) + e, 62},      // the second byte would not fit
        {juce::String::repeatedString("a", 61) + e + e, 63},  //
        {juce::String::repeatedString("a", 63) + e, 63},      //
        {juce::String::repeatedString("a", 10), 10},          //
    };
    for (const auto& c : cases) {
        char field[64];
        // Fills the field with nonzero bytes, so a missing terminator cannot be hidden by zeros
        // already there.
        std::memset(field, 0x55, sizeof field);
        Utf8Text::copyIntoField(c.text, field, sizeof field);
        EXPECT_EQ(std::strlen(field), c.expectedBytes);
        EXPECT_TRUE(juce::CharPointer_UTF8::isValidString(field, 64)) << field;
        EXPECT_TRUE(c.text.startsWith(juce::String::fromUTF8(field)));
    }
}
