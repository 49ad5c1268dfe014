/*
 * Pins the byte encoding of the binary serializer and its behaviour on bad input. Writers are
 * compared with hex text, and readers are built from the same text or read back from the writer
 * itself, which keeps separate read and write positions. Compact mode varies the length of
 * integers, while the other mode fixes their widths. The failure tests rest on one rule: the first
 * failure sticks, later reads give zero or empty values, and later writes add nothing.
 */
#include "framework/serializer/SerializerBinary.h"

#include "ByteText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace framework::serializer {
namespace {
using test::fromHex;
using test::writtenHex;

// A reading serializer over a copy of the given hex bytes.
SerializerBinary readerOf(const std::string& hex, bool compact = true) {
    auto bytes = fromHex(hex);
    // Copies the bytes because the local vector ends with this function. Borrowing would leave the
    // reader pointing at freed memory.
    return SerializerBinary(bytes.data(), static_cast<uint32_t>(bytes.size()), SerializerBuffer::kCopy, compact);
}

// The text is both the expected output and the input for reading back, so it must be the shortest
// form the writer picks, in upper case with single blanks.
struct UnsignedExample {
    uint32_t value;
    const char* bytes;
};

struct SignedExample {
    int32_t value;
    const char* bytes;
};

// The low two bits give the length, and the value sits above them. 300 is 300 * 4 + 1 = 1201 =
// 0x4B1, sent low byte first as B1 04. There is no four-byte form: from 4194304 on, a value takes
// five bytes.
const UnsignedExample kUnsignedExamples[] = {
    {0, "00"},
    {1, "04"},
    {5, "14"},
    {30, "78"},
    {31, "7C"},
    {63, "FC"},
    {64, "01 01"},
    {300, "B1 04"},
    {1000, "A1 0F"},
    {16383, "FD FF"},
    {16384, "02 00 01"},
    {4194304, "03 00 00 01 00"},
    {4294967295u, "FF FF FF FF 03"},
};

// Bit 2 is the sign and the magnitude starts at bit 3, so -1 is 1 * 8 + 4 = 0x0C. The smallest
// int32 has the magnitude 2147483648, which still fits the five-byte form: times 8, plus 4 and 3,
// it gives 07 00 00 00 04.
const SignedExample kSignedExamples[] = {
    {0, "00"},
    {1, "08"},
    {-1, "0C"},
    {5, "28"},
    {30, "F0"},
    {31, "F9 00"},
    {-31, "FC"},
    {-32, "05 01"},
    {63, "F9 01"},
    {64, "01 02"},
    {300, "61 09"},
    {1000, "41 1F"},
    {-1000, "45 1F"},
    {16383, "FA FF 01"},
    {16384, "02 00 02"},
    {4194304, "03 00 00 02 00"},
    {2147483647, "FB FF FF FF 03"},
    {std::numeric_limits<int32_t>::min(), "07 00 00 00 04"},
};

TEST(SerializerBinaryCompact, UnsignedValuesWriteTheirCompactBytesAndReadBack) {
    for (const auto& example : kUnsignedExamples) {
        SCOPED_TRACE(example.value);
        SerializerBinary writer(16);
        writer.writeUInt32(example.value);
        EXPECT_EQ(writtenHex(writer), example.bytes);

        auto reader = readerOf(example.bytes);
        // An unlikely starting value, so a read that stores nothing is noticed, also for the
        // example 0.
        uint32_t value = 12345;
        reader.readUInt32(value);
        EXPECT_EQ(value, example.value);
        EXPECT_FALSE(reader.hasFailed());
        // For a reader the capacity is the number of bytes given, so this shows that the whole
        // encoding was used.
        EXPECT_EQ(reader.getReadPos(), reader.getCapacity());
    }
}

TEST(SerializerBinaryCompact, SignedValuesWriteTheirCompactBytesAndReadBack) {
    for (const auto& example : kSignedExamples) {
        SCOPED_TRACE(example.value);
        SerializerBinary writer(16);
        writer.writeInt32(example.value);
        EXPECT_EQ(writtenHex(writer), example.bytes);

        auto reader = readerOf(example.bytes);
        int32_t value = 12345;
        reader.readInt32(value);
        EXPECT_EQ(value, example.value);
        EXPECT_FALSE(reader.hasFailed());
        EXPECT_EQ(reader.getReadPos(), reader.getCapacity());
    }
}

TEST(SerializerBinaryCompact, LengthsChangeExactlyAtTheRangeBoundaries) {
    // Six, fourteen and twenty-two value bits give the limits 63, 16383 and 4194303. Each pair
    // stands on both sides of one limit.
    const struct {
        uint32_t value;
        uint32_t length;
    } unsignedCases[] = {{63, 1}, {64, 2}, {16383, 2}, {16384, 3}, {4194303, 3}, {4194304, 5}};
    for (const auto& c : unsignedCases) {
        // Starts at one byte, so longer values also make the buffer grow.
        SerializerBinary s(1);
        s.writeUInt32(c.value);
        EXPECT_EQ(s.getWriteLength(), c.length) << c.value;
        uint32_t back = 0;
        s.readUInt32(back);
        EXPECT_EQ(back, c.value);
    }

    // The sign takes one bit from each form. The positive limits are one lower than the negative
    // ones: 30 but -31, 8190 but -8191, 2097150 but -2097151. A change to the writer's comparisons
    // must keep this asymmetry, or existing bytes would no longer be reproduced.
    const struct {
        int32_t value;
        uint32_t length;
    } signedCases[] = {{30, 1},    {31, 2},    {-31, 1},     {-32, 2},     {8190, 2},     {8191, 3},
                       {-8191, 2}, {-8192, 3}, {2097150, 3}, {2097151, 5}, {-2097151, 3}, {-2097152, 5}};
    for (const auto& c : signedCases) {
        SerializerBinary s(1);
        s.writeInt32(c.value);
        EXPECT_EQ(s.getWriteLength(), c.length) << c.value;
        int32_t back = 0;
        s.readInt32(back);
        EXPECT_EQ(back, c.value);
    }
}

// The length bits alone decide how many bytes are read, so a value in a longer form than needed is
// still valid. The same bytes mean different numbers to the two readers: F8 is 248, which is 62
// when divided by 4 and 31 when divided by 8.
TEST(SerializerBinaryCompact, ReaderAcceptsLongerFormsThanTheWriterChooses) {
    const struct {
        const char* bytes;
        uint32_t unsignedValue;
        int32_t signedValue;
    } cases[] = {
        {"01 00", 0, 0},          {"02 00 00", 0, 0},
        {"03 00 00 00 00", 0, 0}, {"F8", 62, 31},  // a one-byte 31 is never written but still reads as 31
        {"07 00 00 00 00", 1, 0},                  // a negative zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto unsignedReader = readerOf(c.bytes);
        uint32_t u = 99;
        unsignedReader.readUInt32(u);
        EXPECT_EQ(u, c.unsignedValue);

        auto signedReader = readerOf(c.bytes);
        int32_t v = 99;
        signedReader.readInt32(v);
        EXPECT_EQ(v, c.signedValue);
        EXPECT_FALSE(signedReader.hasFailed());
    }
}

TEST(SerializerBinaryCompact, StringVectorAndOptionalWriteTheirBytesAndReadBack) {
    // Strings and vectors are a compact unsigned count followed by their contents, so "ab" is 08
    // 61 62. An optional string is a vector of none or one. Bools, single bytes and floats are not
    // compacted: 1.5f is 0x3FC00000, sent low byte first.
    const struct {
        const char* name;
        std::function<void(SerializerBinary&)> write;
        const char* bytes;
    } cases[] = {
        {"string ab", [](SerializerBinary& s) { s.writeString("ab"); }, "08 61 62"},
        {"empty string", [](SerializerBinary& s) { s.writeString(""); }, "00"},
        {"vector 1 64 300",
         [](SerializerBinary& s) {
             s.writeUInt32Vector({1, 64, 300});
         },
         "0C 04 01 01 B1 04"},
        {"absent optional string", [](SerializerBinary& s) { s.writeStringVector({}); }, "00"},
        {"optional string x", [](SerializerBinary& s) { s.writeStringVector({"x"}); }, "04 04 78"},
        {"empty vector", [](SerializerBinary& s) { s.writeUInt32Vector({}); }, "00"},
        {"bools", [](SerializerBinary& s) { s.writeBool(true).writeBool(false); }, "01 00"},
        {"uint8 keeps low bits", [](SerializerBinary& s) { s.writeUInt8(static_cast<uint8_t>(0x1FF)); }, "FF"},
        {"float 1.5", [](SerializerBinary& s) { s.writeFloat(1.5f); }, "00 00 C0 3F"},
        {"int32 vector",
         [](SerializerBinary& s) {
             s.writeInt32Vector({-1, 7});
         },
         "08 0C 38"},
    };
    for (const auto& c : cases) {
        // A small start, so the seven-byte vector also crosses a buffer growth.
        SerializerBinary s(4);
        c.write(s);
        EXPECT_EQ(writtenHex(s), c.bytes) << c.name;
        EXPECT_FALSE(s.hasFailed()) << c.name;
    }
}

TEST(SerializerBinaryCompact, ValuesReadBackInOrder) {
    SerializerBinary s(2);
    // Nothing in the bytes names a type, so the reads below must follow this exact order.
    s.writeString("ab")
        .writeUInt32Vector({1, 64, 300})
        .writeStringVector({"x"})
        .writeInt32Vector({-2147483647 - 1, 2147483647})
        .writeBool(true)
        .writeUInt8(200)
        .writeFloat(-0.25f);

    std::string text;
    std::vector<uint32_t> numbers;
    std::vector<std::string> strings;
    std::vector<int32_t> signedNumbers;
    bool flag = false;
    uint8_t byte = 0;
    float f = 0;
    s.readString(text).readUInt32Vector(numbers).readStringVector(strings).readInt32Vector(signedNumbers);
    s.readBool(flag).readUInt8(byte).readFloat(f);

    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(numbers, (std::vector<uint32_t>{1, 64, 300}));
    EXPECT_EQ(strings, (std::vector<std::string>{"x"}));
    EXPECT_EQ(signedNumbers, (std::vector<int32_t>{-2147483647 - 1, 2147483647}));
    EXPECT_TRUE(flag);
    EXPECT_EQ(byte, 200);
    EXPECT_EQ(f, -0.25f);
    // The reads consumed as much as was written, so no field took a byte too many or too few.
    EXPECT_EQ(s.getReadPos(), s.getWriteLength());
}

TEST(SerializerBinaryCompact, AnyNonzeroByteReadsAsTrue) {
    auto s = readerOf("02 FF 00");
    // The targets start opposite to what is expected, so each read has to store something.
    bool a = false, b = false, c = true;
    s.readBool(a).readBool(b).readBool(c);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(c);
}

TEST(SerializerBinaryCompact, FloatsKeepTheirBitsIncludingSpecialValues) {
    const float values[] = {0.0f,
                            -0.0f,
                            1e-45f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float value : values) {
        SerializerBinary s(4);
        s.writeFloat(value);
        float back = 1.0f;
        s.readFloat(back);
        // Bits are compared because NaN is unequal to itself and -0.0 equals 0.0, so == would fail
        // for the one and miss a lost sign in the other.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof(float)), 0) << value;
    }
}

TEST(SerializerBinaryCompact, ReadingAVectorReplacesWhatTheTargetHeld) {
    // A count of 1 and the value 5. The three old elements must go, not just the first.
    auto s = readerOf("04 14");
    std::vector<uint32_t> target{7, 8, 9};
    s.readUInt32Vector(target);
    EXPECT_EQ(target, (std::vector<uint32_t>{5}));

    // A count of 0 is valid input and still has to clear the target.
    auto strings = readerOf("00");
    std::vector<std::string> names{"old"};
    strings.readStringVector(names);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(strings.hasFailed());
}

TEST(SerializerBinaryNonCompact, IntegersAndCountsTakeFixedWidths) {
    SerializerBinary s(1, false);
    EXPECT_FALSE(s.isCompact());
    // Integers and vector counts take four bytes, low byte first, and -2 is plain two's
    // complement. A string count takes only two, hence 02 00 before 61 62. Bools and uint8 values
    // stay at one byte.
    s.writeUInt32(1).writeInt32(-2).writeString("ab").writeUInt32Vector({3}).writeBool(true).writeUInt8(9);
    EXPECT_EQ(writtenHex(s), "01 00 00 00 FE FF FF FF 02 00 61 62 01 00 00 00 03 00 00 00 01 09");

    uint32_t u = 0;
    int32_t i = 0;
    std::string text;
    std::vector<uint32_t> numbers;
    bool flag = false;
    uint8_t byte = 0;
    s.readUInt32(u).readInt32(i).readString(text).readUInt32Vector(numbers).readBool(flag).readUInt8(byte);
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(u, 1u);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(numbers, (std::vector<uint32_t>{3}));
    EXPECT_TRUE(flag);
    EXPECT_EQ(byte, 9);
}

TEST(SerializerBinaryNonCompact, StringsBeyondSixteenBitCountsAreRefused) {
    SerializerBinary s(8, false);
    // The longest string a two-byte count can describe: 2 + 65535 = 65537 bytes.
    s.writeString(std::string(65535, 'a'));
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(s.getWriteLength(), 65537u);

    SerializerBinary tooLong(8, false);
    // One character more no longer fits the count. The write is refused as a whole, so no count or
    // partial text is left behind.
    tooLong.writeString(std::string(65536, 'a'));
    EXPECT_TRUE(tooLong.hasFailed());
    EXPECT_EQ(tooLong.getWriteLength(), 0u);

    // The limit belongs to the fixed-width mode. A compact count goes up to 32 bits.
    SerializerBinary compact(8);
    compact.writeString(std::string(65536, 'a'));
    EXPECT_FALSE(compact.hasFailed());
}

// Every proper prefix of a valid encoding is a truncated input: the read fails, stores a
// zero value and never reads past the bytes given (ASan checks the last part).
TEST(SerializerBinaryFailure, TruncatedIntegersFailAndStoreZero) {
    // The signed examples include each encoded length, so cuts fall inside the two-, three- and
    // five-byte forms and also leave no bytes at all.
    for (const auto& example : kSignedExamples) {
        const auto full = fromHex(example.bytes);
        for (std::size_t length = 0; length < full.size(); ++length) {
            SCOPED_TRACE(std::string(example.bytes) + " cut to " + std::to_string(length));
            std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(length));
            // Borrowed, so reads touch the vector of exactly this length and one byte too many is
            // detectable. The vector must outlive the serializer.
            SerializerBinary s(cut.data(), static_cast<uint32_t>(length), SerializerBuffer::kBorrow);
            int32_t value = 77;
            s.readInt32(value);
            EXPECT_TRUE(s.hasFailed());
            EXPECT_EQ(value, 0);
            // A failed read moves the position to the end of the input and doesn't leave it at the
            // start of the value.
            EXPECT_EQ(s.getReadPos(), length);
        }
    }
}

TEST(SerializerBinaryFailure, ShortAndHostileInputsSetTheFailureFlag) {
    const struct {
        const char* name;
        const char* bytes;
        std::function<void(SerializerBinary&)> read;
    } cases[] = {
        {"uint8 of nothing", "",
         [](SerializerBinary& s) {
             uint8_t v;
             s.readUInt8(v);
             EXPECT_EQ(v, 0);
         }},
        {"bool of nothing", "",
         [](SerializerBinary& s) {
             bool v = true;
             s.readBool(v);
             EXPECT_FALSE(v);
         }},
        {"float of three bytes", "00 00 C0",
         [](SerializerBinary& s) {
             float v = 1;
             s.readFloat(v);
             EXPECT_EQ(v, 0.0f);
         }},
        {"string longer than the input", "0C 61",
         [](SerializerBinary& s) {
             std::string v = "old";
             s.readString(v);
             EXPECT_EQ(v, "");
         }},
        {"string with a huge count", "FF FF FF FF 03 61",
         [](SerializerBinary& s) {
             std::string v;
             s.readString(v);
             EXPECT_EQ(v, "");
         }},
        {"vector count beyond the input", "0C 04 08",
         [](SerializerBinary& s) {
             std::vector<uint32_t> v{1};
             s.readUInt32Vector(v);
             EXPECT_TRUE(v.empty());
         }},
        {"vector with a huge count", "FF FF FF FF 03",
         [](SerializerBinary& s) {
             std::vector<int32_t> v;
             s.readInt32Vector(v);
             EXPECT_TRUE(v.empty());
         }},
        {"string vector cut inside an element", "08 04 61 08 62",
         [](SerializerBinary& s) {
             std::vector<std::string> v;
             s.readStringVector(v);
             EXPECT_TRUE(v.empty());
         }},
        {"count beyond the input", "0C 00",
         [](SerializerBinary& s) {
             uint32_t n = 9;
             s.readCount(n);
             EXPECT_EQ(n, 0u);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = readerOf(c.bytes);
        c.read(s);
        EXPECT_TRUE(s.hasFailed());
        // A failure must not push the position past the input, whatever the count claimed.
        EXPECT_LE(s.getReadPos(), s.getCapacity());
    }
}

TEST(SerializerBinaryFailure, AFailedReadMakesEveryLaterReadFail) {
    auto s = readerOf("0C 61 04");
    std::string text;
    s.readString(text);  // the count 3 exceeds the two bytes that follow
    ASSERT_TRUE(s.hasFailed());
    uint32_t value = 5;
    s.readUInt32(value);
    // Bytes remained that would decode as a number, yet the earlier failure makes this read give
    // 0.
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(s.hasFailed());
}

// The limit is inclusive: 08 announces 2 elements with exactly 2 bytes left, and one byte each is
// the smallest they can be.
TEST(SerializerBinaryFailure, ACountMayEqualButNotExceedTheRemainingBytes) {
    auto exact = readerOf("08 00 00");
    uint32_t count = 0;
    exact.readCount(count);
    EXPECT_EQ(count, 2u);
    EXPECT_FALSE(exact.hasFailed());

    auto over = readerOf("0C 00 00");
    // The variable still holds 2 from the first reader, so the 0 shows that a failed count
    // overwrites it.
    over.readCount(count);
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(over.hasFailed());
}

// The buffer has room for 64 bytes but only one was written. Reads are bounded by the written
// length, so unused room is never returned as data.
TEST(SerializerBinaryFailure, ReadingAWrittenSerializerStopsAtTheBytesWritten) {
    SerializerBinary s(64);
    s.writeUInt8(1);
    uint8_t first = 0, second = 9;
    s.readUInt8(first).readUInt8(second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(s.hasFailed());
}

TEST(SerializerBinaryFailure, AFailedWriteStopsAllLaterWrites) {
    uint8_t storage[3] = {0, 0, 0};
    SerializerBinary s(storage, sizeof(storage), SerializerBuffer::kBorrow);
    // 64 takes two of the three bytes. 4194304 needs five, and borrowed storage cannot grow, so
    // that write fails without leaving a part behind. The 7 would fit the last byte but is dropped
    // because of the earlier failure.
    s.writeUInt32(64).writeUInt32(4194304).writeUInt8(7);
    EXPECT_TRUE(s.hasFailed());
    EXPECT_EQ(s.getWriteLength(), 2u);
    EXPECT_EQ(s.getCapacity(), 3u);
    EXPECT_EQ(storage[2], 0);  // the later one-byte write that would have fitted is not made
}

TEST(SerializerBinaryFailure, NullBytesMakeAFailedReader) {
    // The stated size of 4 doesn't count when there is no memory behind it: the serializer starts
    // out failed.
    SerializerBinary s(nullptr, 4, SerializerBuffer::kCopy);
    uint32_t value = 3;
    s.readUInt32(value);
    EXPECT_TRUE(s.hasFailed());
    EXPECT_EQ(value, 0u);
}

}  // namespace
}  // namespace framework::serializer
