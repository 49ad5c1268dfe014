/*
 * Exercises the text form of the serializer, in which each value is a token of plain characters
 * followed by '#', with a zero byte kept after the last one. Writes and reads chain on the same
 * object and move separate positions, so a test can write and then read from the start without
 * rewinding. Tokens carry no type, so reads must come in the order of the writes. A failure on
 * either side sticks: later calls store nothing useful, and hasFailed() stays set until the end of
 * the chain, where the tests look at it.
 */
#include "framework/serializer/SerializerText.h"

#include "ByteText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace framework::serializer {
namespace {
using test::fromHex;
using test::toHex;

// Takes the size from the string, so zero bytes inside the text reach the reader. The copy matters
// because callers pass temporaries, which die at the end of the calling statement while the
// serializer lives on. The const_cast only satisfies the constructor's non-const pointer.
SerializerText textOf(const std::string& text) {
    return SerializerText(reinterpret_cast<uint8_t*>(const_cast<char*>(text.data())),
                          static_cast<uint32_t>(text.size()), SerializerBuffer::kCopy);
}

// The written bytes and the zero byte that ends them.
std::string writtenWithTerminator(const SerializerText& s) {
    // The high water mark does not count the closing zero byte, so one more byte is dumped to show
    // it.
    return toHex(s.getBuffer(), s.getHighWater() + 1);
}

TEST(SerializerText, WritesTerminatedTokensAndReadsThemBack) {
    SerializerText s(16);
    s.writeUInt32(7).writeString("ab");
    // "7#ab#" is five bytes, which is the write length. The sixth byte, the zero, is in the buffer
    // but not counted.
    EXPECT_EQ(writtenWithTerminator(s), "37 23 61 62 23 00");
    EXPECT_EQ(s.getWriteLength(), 5u);

    uint32_t value = 0;
    std::string text;
    s.readUInt32(value).readString(text);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(text, "ab");
    EXPECT_FALSE(s.hasFailed());
}

TEST(SerializerText, TokensOfEveryValueType) {
    // Each row writes through a callback, so one loop covers methods with different argument
    // types. Vectors put their element count first as a token of its own: {1, 64} becomes
    // "2#1#64#". An empty string still leaves its separator.
    const struct {
        const char* name;
        std::function<void(SerializerText&)> write;
        const char* text;
    } cases[] = {
        {"uint8", [](SerializerText& s) { s.writeUInt8(255); }, "255#"},
        {"bool", [](SerializerText& s) { s.writeBool(true).writeBool(false); }, "1#0#"},
        {"uint32", [](SerializerText& s) { s.writeUInt32(4294967295u); }, "4294967295#"},
        {"int32", [](SerializerText& s) { s.writeInt32(std::numeric_limits<int32_t>::min()); }, "-2147483648#"},
        {"float", [](SerializerText& s) { s.writeFloat(1.5f); }, "1.500000#"},
        {"negative float", [](SerializerText& s) { s.writeFloat(-0.25f); }, "-0.250000#"},
        {"empty string", [](SerializerText& s) { s.writeString(""); }, "#"},
        {"uint32 vector",
         [](SerializerText& s) {
             s.writeUInt32Vector({1, 64});
         },
         "2#1#64#"},
        {"int32 vector", [](SerializerText& s) { s.writeInt32Vector({-1}); }, "1#-1#"},
        {"string vector",
         [](SerializerText& s) {
             s.writeStringVector({"a", "bc"});
         },
         "2#a#bc#"},
    };
    for (const auto& c : cases) {
        SerializerText s(64);
        c.write(s);
        // Builds the string from the write length, not up to the zero byte, so a wrong length
        // shows up as a mismatch.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.getBuffer()), s.getWriteLength()), c.text) << c.name;
        EXPECT_FALSE(s.hasFailed()) << c.name;
    }
}

// Mixes single values and vectors in one buffer, so a read that takes a token too many or too few
// spoils every value after it.
TEST(SerializerText, ValuesReadBackInOrder) {
    SerializerText s(128);
    s.writeUInt8(200).writeBool(true).writeInt32(-5).writeFloat(2.5f);
    s.writeUInt32Vector({1, 2}).writeInt32Vector({-3}).writeStringVector({"x", "yz"});

    uint8_t byte = 0;
    bool flag = false;
    int32_t signedValue = 0;
    float f = 0;
    std::vector<uint32_t> numbers;
    std::vector<int32_t> signedNumbers;
    std::vector<std::string> strings;
    s.readUInt8(byte).readBool(flag).readInt32(signedValue).readFloat(f);
    s.readUInt32Vector(numbers).readInt32Vector(signedNumbers).readStringVector(strings);

    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(byte, 200);
    EXPECT_TRUE(flag);
    EXPECT_EQ(signedValue, -5);
    // Exact comparison works because 2.5 has an exact binary form and is written in full as
    // "2.500000".
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(numbers, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(signedNumbers, (std::vector<int32_t>{-3}));
    EXPECT_EQ(strings, (std::vector<std::string>{"x", "yz"}));
}

TEST(SerializerText, ATokenNeedsRoomForItselfTheSeparatorAndTheZeroByte) {
    // Capacity 3 holds 'a', '#' and the zero byte exactly. "ab" needs 4 and is refused whole: the
    // write length stays 0 and no part of the token counts as written.
    SerializerText fits(3);
    fits.writeString("a");
    EXPECT_FALSE(fits.hasFailed());
    EXPECT_EQ(fits.getWriteLength(), 2u);

    SerializerText tooLong(3);
    tooLong.writeString("ab");
    EXPECT_TRUE(tooLong.hasFailed());
    EXPECT_EQ(tooLong.getWriteLength(), 0u);
}

TEST(SerializerText, NothingIsWrittenAfterATokenThatDidNotFit) {
    // "abc#" and its zero byte use 5 of the 8 bytes. "defg#" would bring that to 10 and fails.
    // "h#" would need only 7 and would fit, so its absence shows that the earlier failure blocks
    // it, not a lack of room.
    SerializerText s(8);
    s.writeString("abc").writeString("defg").writeString("h");
    EXPECT_TRUE(s.hasFailed());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.getBuffer()), s.getWriteLength()), "abc#");
}

TEST(SerializerText, TheBufferNeverGrows) {
    // "123456#" and the zero byte need 8 bytes. The write fails with the capacity still 4, so
    // callers must size the buffer up front.
    SerializerText s(4);
    s.writeUInt32(123456);
    EXPECT_EQ(s.getCapacity(), 4u);
    EXPECT_TRUE(s.hasFailed());
}

TEST(SerializerText, StringsThatCouldNotBeReadBackAreRefused) {
    // Both '#' and a zero byte end a token on reading, so a string holding either would come back
    // as two tokens. The explicit length 3 keeps the part after the zero byte in the second
    // string.
    for (const std::string& text : {std::string("a#b"), std::string("a\0b", 3)}) {
        SerializerText s(16);
        s.writeString(text);
        EXPECT_TRUE(s.hasFailed());
        EXPECT_EQ(s.getWriteLength(), 0u);
    }
}

TEST(SerializerText, ReadingSkipsSeparatorRuns) {
    // The bytes are "##7#". Leading separators are skipped, not read as empty tokens, and the
    // separator after the digit is consumed too, which puts the read position at 4. The buffer is
    // borrowed, so it has to outlive the serializer.
    auto bytes = fromHex("23 23 37 23");
    SerializerText s(bytes.data(), 4, SerializerBuffer::kBorrow);
    uint32_t value = 0;
    s.readUInt32(value);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(s.getReadPos(), 4u);
    EXPECT_FALSE(s.hasFailed());
}

TEST(SerializerText, ATokenEndsAtAZeroByteOrAtTheEnd) {
    // The zero byte at index 2 ends "ab" just as '#' would. "cd" has no separator after it and
    // ends with the input, which is not a failure.
    auto s = textOf(std::string("ab\0cd", 5));
    std::string first, second;
    s.readString(first).readString(second);
    EXPECT_EQ(first, "ab");
    EXPECT_EQ(second, "cd");
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(s.getReadPos(), 5u);
}

TEST(SerializerText, BadNumbersFailWithoutThrowingAndStoreZero) {
    // Every target starts with a value other than the expected one, so a read that fails without
    // storing is caught. The rows include forms that strtoul would accept, such as a leading
    // blank, a plus sign or a minus on an unsigned value. 4294967296 is one past the 32-bit range,
    // twenty nines do not fit 64 bits either, and 1e99 fits a double but not a float. The last two
    // rows have no token at all.
    const struct {
        const char* text;
        std::function<bool(SerializerText&)> readStoresZero;
    } cases[] = {
        {"abc#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {"12x#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {" 12#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {"+1#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {"-1#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {"4294967296#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {"99999999999999999999#",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
        {"2147483648#",
         [](SerializerText& s) {
             int32_t v = 5;
             s.readInt32(v);
             return v == 0;
         }},
        {"-2147483649#",
         [](SerializerText& s) {
             int32_t v = 5;
             s.readInt32(v);
             return v == 0;
         }},
        {"--1#",
         [](SerializerText& s) {
             int32_t v = 5;
             s.readInt32(v);
             return v == 0;
         }},
        {"1.5#",
         [](SerializerText& s) {
             int32_t v = 5;
             s.readInt32(v);
             return v == 0;
         }},
        {"x#",
         [](SerializerText& s) {
             uint8_t v = 5;
             s.readUInt8(v);
             return v == 0;
         }},
        {"yes#",
         [](SerializerText& s) {
             bool v = true;
             s.readBool(v);
             return !v;
         }},
        {"1.5.1#",
         [](SerializerText& s) {
             float v = 5;
             s.readFloat(v);
             return v == 0.0f;
         }},
        {"1e99#",
         [](SerializerText& s) {
             float v = 5;
             s.readFloat(v);
             return v == 0.0f;
         }},
        {"###",
         [](SerializerText& s) {
             std::string v = "old";
             s.readString(v);
             return v.empty();
         }},
        {"",
         [](SerializerText& s) {
             uint32_t v = 5;
             s.readUInt32(v);
             return v == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = textOf(c.text);
        EXPECT_TRUE(c.readStoresZero(s));
        EXPECT_TRUE(s.hasFailed());
    }
}

// These are the last accepted values; one step further, as with 2147483648 for an int32, is a
// failure. The final variable starts at 1 because a parsed 0 must be told apart from an untouched
// target.
TEST(SerializerText, NumbersAtTheEdgesOfTheirRanges) {
    auto s = textOf("4294967295#-2147483648#2147483647#0#");
    uint32_t big = 0;
    int32_t low = 0, high = 0;
    uint32_t zero = 1;
    s.readUInt32(big).readInt32(low).readInt32(high).readUInt32(zero);
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(big, 4294967295u);
    EXPECT_EQ(low, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(high, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(zero, 0u);
}

TEST(SerializerText, Uint8AndBoolKeepTheLowEightBits) {
    // Narrow types do not fail on large numbers: 257 becomes 1. A bool is cut to eight bits before
    // it is tested against zero, so 256 reads as false and 2 as true.
    auto s = textOf("257#256#2#");
    uint8_t byte = 0;
    bool wrapsToZero = true, two = false;
    s.readUInt8(byte).readBool(wrapsToZero).readBool(two);
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(byte, 1);
    EXPECT_FALSE(wrapsToZero);
    EXPECT_TRUE(two);
}

TEST(SerializerText, CountsBeyondTheRemainingBytesFail) {
    // Only the four bytes "1#2#" follow the count of 1000. The old element 9 must be gone as well,
    // so a caller never mistakes stale contents for a result.
    auto s = textOf("1000#1#2#");
    std::vector<uint32_t> values{9};
    s.readUInt32Vector(values);
    EXPECT_TRUE(s.hasFailed());
    EXPECT_TRUE(values.empty());
}

TEST(SerializerText, AFailedReadMakesEveryLaterReadFail) {
    // "7#" is well formed, yet the second read stores 0 because the first one failed. A caller can
    // therefore chain reads and check once at the end.
    auto s = textOf("x#7#");
    uint32_t first = 1, second = 1;
    s.readUInt32(first).readUInt32(second);
    EXPECT_TRUE(s.hasFailed());
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 0u);
}

}  // namespace
}  // namespace framework::serializer
