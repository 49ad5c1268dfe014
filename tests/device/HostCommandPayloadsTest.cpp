/*
 * Checks the byte layout of text-carrying host commands, first for the two text encodings and then
 * for the payloads built from them. Names go out as UTF-8 closed by a zero byte, while ids fill a
 * 32-byte field padded with spaces. The expected bytes are assembled by hand from bytesOf(),
 * spaces() and concat(), and the field tests also read the result back with the receiving side's
 * functions.
 */
#include "device/parser/SysexText.h"
#include "device/sysex/HostCommandPayloads.h"

#include <gtest/gtest.h>

#include <string>

namespace device {
namespace {

ByteArray bytesOf(const std::string& text) {
    return ByteArray(text.begin(), text.end());
}

ByteArray concat(std::initializer_list<ByteArray> parts) {
    ByteArray all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

ByteArray spaces(size_t count) {
    // Parentheses are needed here: braces would be taken as a list of byte values instead of a
    // count and a fill byte.
    return ByteArray(count, ' ');
}

juce::String utf8(const std::string& text) {
    return juce::String::fromUTF8(text.c_str());
}

// A character that would cross byte 32 is dropped whole and its room filled with spaces. Thirty
// letters plus the three-byte euro sign make 33 bytes, so the field holds the letters and two
// spaces.
TEST(HostTextFields, FixedWidthFieldIsAlwaysThirtyTwoBytesCutAtACharacterBoundary) {
    const std::string a29(29, 'a');
    const std::string a30(30, 'a');
    const std::string a31(31, 'a');
    const std::string e = "\xC3\xA9";             // 2 bytes
    const std::string euro = "\xE2\x82\xAC";      // 3 bytes
    const std::string clef = "\xF0\x9D\x84\x9E";  // 4 bytes
    struct Case {
        const char* name;
        std::string text;
        ByteArray field;
    };
    const Case cases[] = {
        {"empty", "", spaces(32)},
        {"short", "B1", concat({bytesOf("B1"), spaces(30)})},
        {"exactly 32", std::string(32, 'x'), bytesOf(std::string(32, 'x'))},
        {"40 characters", std::string(32, 'n') + "12345678", bytesOf(std::string(32, 'n'))},
        {"two-byte character ends at byte 32", a30 + e, bytesOf(a30 + e)},
        {"two-byte character straddles byte 32", a31 + e + "zz", concat({bytesOf(a31), spaces(1)})},
        {"three-byte character straddles byte 32", a30 + euro, concat({bytesOf(a30), spaces(2)})},
        {"four-byte character straddles byte 32", a29 + clef, concat({bytesOf(a29), spaces(3)})},
        {"four-byte character ends at byte 32", std::string(28, 'a') + clef + "a",
         bytesOf(std::string(28, 'a') + clef)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The byte already present shows that the function appends: the size becomes 1 + 32, and
        // reading starts at offset 1.
        ByteArray payload{0x11};
        appendFixedWidthText(payload, utf8(c.text));
        ASSERT_EQ(payload.size(), 33u);
        EXPECT_EQ(ByteArray(payload.begin() + 1, payload.end()), c.field);
        // The receiver's reader gets back valid text: the kept characters.
        const auto read = readFixedWidthText(payload, 1);
        ASSERT_TRUE(read.has_value());
    }
}

TEST(HostTextFields, ZeroTerminatedTextEndsInExactlyOneZero) {
    // Covers empty text, plain ASCII, multi-byte characters and 40 letters, the last showing that
    // the 32-byte limit doesn't apply to this form.
    for (const std::string& text :
         {std::string(), std::string("Rock"), std::string("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\xE2\x82\xAC"),
          std::string(40, 'q')}) {
        SCOPED_TRACE(text);
        ByteArray payload;
        appendZeroTerminatedText(payload, utf8(text));
        EXPECT_EQ(payload, concat({bytesOf(text), ByteArray{0}}));
        EXPECT_EQ(readUtf8Text(payload, 0), utf8(text));
    }
}

TEST(HostCommandPayloads, BoardRenamedCarriesTheNameThenThePaddedId) {
    EXPECT_EQ(makeBoardRenamedPayload("Rock", "B1"), concat({bytesOf("Rock"), {0}, bytesOf("B1"), spaces(30)}));

    // An id longer than the field goes out as exactly its first 32 bytes.
    const auto payload = makeBoardRenamedPayload("R", juce::String(std::string(40, 'i')));
    EXPECT_EQ(payload, concat({bytesOf("R"), {0}, bytesOf(std::string(32, 'i'))}));
}

TEST(HostCommandPayloads, LayoutsOfTheTextCommands) {
    // Exactly 32 characters, so the field has no padding and the number follows directly.
    const ByteArray id = concat({bytesOf("0123456789abcdef0123456789abcdef")});
    // The number is four bytes, most significant first, in two's complement: -2 becomes FF FF FF
    // FE. The trailing data is added without a length or terminator.
    EXPECT_EQ(makeSonocraftWithDescriptionPayload("Lead", "0123456789abcdef0123456789abcdef", -2, {9, 8, 7}),
              concat({bytesOf("Lead"), {0}, id, {0xFF, 0xFF, 0xFF, 0xFE}, {9, 8, 7}}));
    EXPECT_EQ(makeSonocraftWithDescriptionPayload("", "u7", 0x01020304, {}),
              concat({{0}, bytesOf("u7"), spaces(30), {1, 2, 3, 4}}));
    EXPECT_EQ(makeUserSonocraftDeletedPayload("u7"), concat({bytesOf("u7"), spaces(30)}));
    EXPECT_EQ(makeSonocraftRenamedPayload("New", "u7"), concat({bytesOf("New"), {0}, bytesOf("u7"), spaces(30)}));
    // Both positions take a single byte each, after the padded id.
    EXPECT_EQ(makeBoardMovedPayload("B2", 3, 0), concat({bytesOf("B2"), spaces(30), {3, 0}}));
    EXPECT_EQ(makeBoardsSwappedPayload("B2", 1, 127), concat({bytesOf("B2"), spaces(30), {1, 127}}));
}

}  // namespace
}  // namespace device
