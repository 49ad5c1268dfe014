/*
 * Checks the serializer that forwards each call to a binary or a text serializer, depending on its
 * mode. Both buffer constructors select binary mode, while passing a shared text serializer
 * selects text mode. Most cases write a run of values, compare the raw bytes or text, then read
 * the values back in the same order. The rest cover an unrecognized mode, copies made for reading,
 * and how failure is passed through.
 */
#include "framework/serializer/SerializerGeneric.h"

#include "ByteText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace framework::serializer {
namespace {
using test::fromHex;
using test::writtenHex;

TEST(SerializerGeneric, BothConstructorsMakeACompactBinarySerializer) {
    auto written = std::make_shared<SerializerGeneric>(25u);
    EXPECT_EQ(written->getMode(), SerializerGeneric::kBinaryMode);
    EXPECT_EQ(written->getCapacity(), 25u);
    EXPECT_EQ(written->getProtocolVersion(), 0xFFFFFFFFu);
    written->writeUInt32(1);
    EXPECT_EQ(writtenHex(*written), "04");

    auto bytes = fromHex("04");
    // Received bytes are readable at once, but the write length stays 0 because nothing was
    // written through this object.
    SerializerGeneric received(bytes.data(), 1, SerializerBuffer::kCopy);
    EXPECT_EQ(received.getMode(), SerializerGeneric::kBinaryMode);
    EXPECT_EQ(received.getCapacity(), 1u);
    EXPECT_EQ(received.getWriteLength(), 0u);
    EXPECT_EQ(received.getReadableLength(), 1u);
    EXPECT_EQ(received.getProtocolVersion(), 0xFFFFFFFFu);
    uint32_t value = 0;
    received.readUInt32(value);
    EXPECT_EQ(value, 1u);
}

// A copy for reading holds the bytes from the start, whatever was read of
// the original, in the original's protocol version, and reads on its own.
TEST(SerializerGeneric, ACopyForReadingKeepsTheBytesAndTheirProtocolVersion) {
    SerializerGeneric written(4u);
    written.setProtocolVersion(6);
    written.writeUInt32(1).writeString("ab");
    uint32_t value = 0;
    // Moves the original's read cursor past the number, so a copy that took over the cursor would
    // start at the string.
    written.readUInt32(value);

    const auto copy = written.copyForReading();
    EXPECT_EQ(copy->getProtocolVersion(), 6u);
    EXPECT_EQ(copy->getReadableLength(), written.getReadableLength());
    std::string text;
    // The bytes are 04 08 61 62. Starting one byte in would give 2 for the number instead of 1 and
    // then misread the string.
    copy->readUInt32(value).readString(text);
    EXPECT_FALSE(copy->hasFailed());
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(written.getReadPos(), 1u);  // one byte of the number
}

TEST(SerializerGeneric, ForwardsEveryOperationInBinaryMode) {
    SerializerGeneric s(4u);
    s.setProtocolVersion(8);
    s.writeUInt8(9).writeBool(true).writeUInt32(64).writeInt32(-1).writeFloat(1.5f).writeString("ab");
    s.writeUInt32Vector({1}).writeInt32Vector({-1}).writeStringVector({"x"}).writeCount(1);
    // Raw bytes go in without a length, so the reads further down leave this one unread at the
    // end.
    const uint8_t raw[] = {0xEE};
    s.writeBytes(raw, 1);
    // In order: 09, 01 for true, 01 01 for 64, 0C for -1, four bytes of float, then 08 61 62 for
    // the string. The three vectors follow as 04 04, 04 0C and 04 04 78, each led by its count of
    // 1 as 04; the last 04 is the bare count and EE the raw byte.
    EXPECT_EQ(writtenHex(s), "09 01 01 01 0C 00 00 C0 3F 08 61 62 04 04 04 0C 04 04 78 04 EE");
    EXPECT_EQ(s.getProtocolVersion(), 8u);
    EXPECT_EQ(s.getHighWater(), s.getWriteLength());

    uint8_t byte = 0;
    bool flag = false;
    uint32_t u = 0, count = 0;
    int32_t i = 0;
    float f = 0;
    std::string text;
    std::vector<uint32_t> us;
    std::vector<int32_t> is;
    std::vector<std::string> ss;
    // The bytes carry no type marks, so reads must follow the order of the writes exactly.
    s.readUInt8(byte).readBool(flag).readUInt32(u).readInt32(i).readFloat(f).readString(text);
    s.readUInt32Vector(us).readInt32Vector(is).readStringVector(ss).readCount(count);
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(byte, 9);
    EXPECT_TRUE(flag);
    EXPECT_EQ(u, 64u);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(us, (std::vector<uint32_t>{1}));
    EXPECT_EQ(is, (std::vector<int32_t>{-1}));
    EXPECT_EQ(ss, (std::vector<std::string>{"x"}));
    EXPECT_EQ(count, 1u);  // no more than the one byte that follows it

    s.rewind();
    EXPECT_EQ(s.getReadPos(), 0u);
    // The write length drops to 0, but the high-water mark keeps all 21 bytes readable.
    s.rewindWrite();
    EXPECT_EQ(s.getWriteLength(), 0u);
    EXPECT_EQ(s.getHighWater(), 21u);
}

TEST(SerializerGeneric, ForwardsToTheTextSerializerInTextMode) {
    // The pointer is shared, so the test can see that the version set through the wrapper reaches
    // this very object.
    auto text = std::make_shared<SerializerText>(32u);
    SerializerGeneric s(text);
    EXPECT_EQ(s.getMode(), SerializerGeneric::kTextMode);
    s.setProtocolVersion(6);
    EXPECT_EQ(text->getProtocolVersion(), 6u);

    const uint8_t raw[] = {'z'};
    s.writeUInt32(7).writeBytes(raw, 1).writeString("ab");
    // Each text value ends in a # sign. The raw z is absent: writing bytes adds nothing in text
    // mode, and the string follows the number directly.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.getBuffer()), s.getWriteLength()), "7#ab#");

    uint32_t value = 0;
    std::string word;
    s.readUInt32(value).readString(word);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(word, "ab");
    EXPECT_FALSE(s.hasFailed());
}

TEST(SerializerGeneric, AnUnknownModeWritesNothingAndLeavesTargetsUnchanged) {
    SerializerGeneric s(8u);
    s.writeUInt8(1);
    // Neither the binary nor the text mode. The binary serializer and its one written byte are
    // kept aside, not discarded.
    s.setMode(2);

    s.writeUInt8(2).writeUInt32(3).writeString("x").writeUInt32Vector({4});
    // The targets start with values other than their defaults, so a read that cleared them would
    // show up as well as one that filled them.
    uint8_t byte = 11;
    bool flag = true;
    uint32_t u = 12;
    int32_t i = 13;
    float f = 14;
    std::string text = "kept";
    std::vector<uint32_t> us{15};
    std::vector<std::string> ss{"kept"};
    s.readUInt8(byte).readBool(flag).readUInt32(u).readInt32(i).readFloat(f).readString(text);
    s.readUInt32Vector(us).readStringVector(ss);
    EXPECT_EQ(byte, 11);
    EXPECT_TRUE(flag);
    EXPECT_EQ(u, 12u);
    EXPECT_EQ(i, 13);
    EXPECT_EQ(f, 14.0f);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(us, (std::vector<uint32_t>{15}));
    EXPECT_EQ(ss, (std::vector<std::string>{"kept"}));

    EXPECT_EQ(s.getBuffer(), nullptr);
    EXPECT_EQ(s.getWriteLength(), 0u);
    EXPECT_EQ(s.getCapacity(), 0u);
    EXPECT_EQ(s.getHighWater(), 0u);
    // Here the version reads as 0, not as the 0xFFFFFFFF of a fresh serializer, because there is
    // no serializer to ask.
    EXPECT_EQ(s.getProtocolVersion(), 0u);
    EXPECT_TRUE(s.hasFailed());  // nothing can be read or written in this mode

    // Going back reaches the same binary serializer: it holds only the 01 from before the switch,
    // and the failure reported meanwhile came from the mode and was not stored in it.
    s.setMode(SerializerGeneric::kBinaryMode);
    EXPECT_EQ(writtenHex(s), "01");
    EXPECT_FALSE(s.hasFailed());
}

TEST(SerializerGeneric, ReportsAndRaisesTheFailureOfItsSerializer) {
    // 0C announces a string of three bytes, but none follow, so the read has to fail. The bytes
    // are borrowed and must outlive the serializer.
    auto bytes = fromHex("0C");
    SerializerGeneric s(bytes.data(), 1, SerializerBuffer::kBorrow);
    std::string text;
    s.readString(text);
    EXPECT_TRUE(s.hasFailed());

    SerializerGeneric t(4u);
    // Callers can also raise the failure themselves, with no bad read or write behind it.
    t.markFailed();
    EXPECT_TRUE(t.hasFailed());
}

}  // namespace
}  // namespace framework::serializer
