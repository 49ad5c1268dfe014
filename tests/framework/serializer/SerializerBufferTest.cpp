/*
 * Exercises the buffer under the binary serializer: how it grows, who owns its memory, and how its
 * read cursor, write cursor and high-water mark move apart. The cases drive it through
 * SerializerBinary, writing bytes and then comparing capacity, cursors and a hex text of the
 * contents. Reads in compact form double as content checks: a small number is stored as its value
 * times four, so 04 reads back as 1 and 08 as 2.
 */
#include "framework/serializer/SerializerBinary.h"

#include "ByteText.h"

#include <gtest/gtest.h>

namespace framework::serializer {
namespace {
using test::writtenHex;

TEST(SerializerBuffer, WritingConstructorStartsEmptyWithProtocolVersionUnset) {
    SerializerBinary s(25);
    EXPECT_EQ(s.getCapacity(), 25u);
    EXPECT_EQ(s.getWriteLength(), 0u);
    EXPECT_EQ(s.getHighWater(), 0u);
    EXPECT_EQ(s.getReadPos(), 0u);
    EXPECT_FALSE(s.isBorrowed());
    EXPECT_TRUE(s.isCompact());
    EXPECT_EQ(s.getProtocolVersion(), 0xFFFFFFFFu);
    EXPECT_FALSE(s.hasFailed());

    s.setProtocolVersion(8);
    EXPECT_EQ(s.getProtocolVersion(), 8u);
}

TEST(SerializerBuffer, GrowthDoublesAndKeepsTheBytesWritten) {
    // The largest uint32 takes five bytes in compact form, so a capacity of one has to double
    // three times before the value fits.
    SerializerBinary s(1);
    s.writeUInt32(4294967295u);
    EXPECT_EQ(s.getCapacity(), 8u);  // 1, 2, 4, 8
    EXPECT_EQ(writtenHex(s), "FF FF FF FF 03");

    SerializerBinary t(1);
    // One byte plus five makes six, which again ends at a capacity of 8; AB must survive being
    // moved to the larger block.
    t.writeUInt8(0xAB).writeUInt32(4194304);
    EXPECT_EQ(t.getCapacity(), 8u);
    EXPECT_EQ(writtenHex(t), "AB 03 00 00 01 00");
}

TEST(SerializerBuffer, ZeroCapacityStillGrows) {
    // Doubling zero gives zero, so growth from an empty buffer needs a nonzero first step. The 0C
    // in the result is the length 3 times four.
    SerializerBinary s(0);
    s.writeString("abc");
    EXPECT_FALSE(s.hasFailed());
    EXPECT_EQ(writtenHex(s), "0C 61 62 63");
}

TEST(SerializerBuffer, ReserveAndGrowBy) {
    SerializerBinary s(4);
    s.writeUInt8(1).writeUInt8(2).writeUInt8(3);
    // Three of four bytes are used, so one more fits without growth, while two more need five and
    // double the capacity.
    EXPECT_TRUE(s.reserve(1));
    EXPECT_EQ(s.getCapacity(), 4u);
    EXPECT_TRUE(s.reserve(2));
    EXPECT_EQ(s.getCapacity(), 8u);

    // The request counts bytes added to the capacity, not free room: 8 - 3 = 5 bytes were already
    // free, yet the buffer still grows.
    EXPECT_TRUE(s.growBy(5));  // 8 -> 16 is the first doubling that adds at least 5 bytes
    EXPECT_EQ(s.getCapacity(), 16u);
    EXPECT_EQ(writtenHex(s), "01 02 03");
}

TEST(SerializerBuffer, FitsComparesCursorsAndCapacity) {
    SerializerBinary s(4);
    EXPECT_TRUE(s.fits(4));
    EXPECT_FALSE(s.fits(5));
    s.writeUInt8(1);
    uint8_t value = 0;
    s.readUInt8(value);
    EXPECT_TRUE(s.fits(1));
    // Puts the write cursor at 0 while the read cursor stays at 1. There is room for one byte in
    // the capacity of 4, so only the cursor order can make the next check fail.
    s.rewindWrite();
    EXPECT_FALSE(s.fits(1));  // the read cursor is past the write cursor
}

TEST(SerializerBuffer, CursorsAreIndependent) {
    SerializerBinary s(8);
    s.writeUInt8(1).writeUInt8(2);
    uint8_t value = 0;
    s.readUInt8(value);
    EXPECT_EQ(s.getReadPos(), 1u);
    s.writeUInt8(3);
    EXPECT_EQ(s.getReadPos(), 1u);
    EXPECT_EQ(s.getWriteLength(), 3u);

    s.rewind();
    EXPECT_EQ(s.getReadPos(), 0u);
    EXPECT_EQ(s.getWriteLength(), 3u);

    // Only the write cursor goes back. The readable length follows the high-water mark, so the
    // three old bytes stay readable and the next write replaces just the first of them.
    s.rewindWrite();
    EXPECT_EQ(s.getWriteLength(), 0u);
    EXPECT_EQ(s.getHighWater(), 3u);
    EXPECT_EQ(s.getReadableLength(), 3u);
    s.writeUInt8(9);
    EXPECT_EQ(writtenHex(s), "09 02 03");
}

TEST(SerializerBuffer, BorrowedBytesAreReadInPlaceAndNotFreed) {
    uint8_t storage[] = {0x04, 0x08};
    {
        SerializerBinary s(storage, sizeof(storage), SerializerBuffer::kBorrow);
        EXPECT_TRUE(s.isBorrowed());
        EXPECT_EQ(s.getBuffer(), storage);
        EXPECT_EQ(s.getCapacity(), 2u);
        // Received bytes count as readable but not as written, so a write would start over at the
        // front.
        EXPECT_EQ(s.getWriteLength(), 0u);
        EXPECT_EQ(s.getReadableLength(), 2u);
    }
    // Any ownership value other than adopt and copy borrows.
    {
        SerializerBinary s(storage, sizeof(storage), 7);
        EXPECT_TRUE(s.isBorrowed());
    }
    EXPECT_EQ(storage[1], 0x08);  // still ours (ASan would report a free of stack memory)
}

TEST(SerializerBuffer, AdoptedBytesBelongToTheSerializer) {
    // Must come from new[] and must not be deleted here, since the serializer takes over the
    // release.
    auto* bytes = new uint8_t[2]{0x04, 0x08};
    SerializerBinary s(bytes, 2, SerializerBuffer::kAdopt);
    EXPECT_FALSE(s.isBorrowed());
    EXPECT_EQ(s.getBuffer(), bytes);
    uint32_t a = 0, b = 0;
    s.readUInt32(a).readUInt32(b);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    // The serializer frees them (LeakSanitizer would report them otherwise).
}

TEST(SerializerBuffer, CopiedBytesAreIndependentOfTheSource) {
    uint8_t storage[] = {0x04};
    SerializerBinary s(storage, sizeof(storage), SerializerBuffer::kCopy);
    EXPECT_FALSE(s.isBorrowed());
    EXPECT_NE(s.getBuffer(), storage);
    storage[0] = 0x08;
    uint32_t value = 0;
    s.readUInt32(value);
    EXPECT_EQ(value, 1u);
}

TEST(SerializerBuffer, AppendingToReceivedBytesKeepsThemReadable) {
    uint8_t storage[] = {0x04, 0x08};
    SerializerBinary s(storage, sizeof(storage), SerializerBuffer::kCopy);
    s.writeUInt8(0x0C).writeUInt8(0x10).writeUInt8(0x14);  // overwrites, then grows past the received bytes
    EXPECT_EQ(s.getCapacity(), 4u);
    EXPECT_EQ(writtenHex(s), "0C 10 14");
    std::vector<uint32_t> values;
    uint32_t value = 0;
    // Each byte is a whole compact number: 0C, 10 and 14 are 12, 16 and 20, a quarter of which is
    // 3, 4 and 5.
    for (int i = 0; i < 3; ++i) {
        s.readUInt32(value);
        values.push_back(value);
    }
    EXPECT_EQ(values, (std::vector<uint32_t>{3, 4, 5}));
    EXPECT_FALSE(s.hasFailed());
}

TEST(SerializerBuffer, ABorrowedBufferNeverGrows) {
    uint8_t storage[2] = {};
    SerializerBinary s(storage, sizeof(storage), SerializerBuffer::kBorrow);
    s.writeUInt8(1).writeUInt8(2);
    EXPECT_FALSE(s.hasFailed());
    // The two writes filled the storage exactly, which is no failure. From here one more byte
    // would need a new block, and borrowed memory can't be replaced, so the pointer and capacity
    // must stay as they were.
    EXPECT_FALSE(s.reserve(1));
    EXPECT_FALSE(s.growBy(1));
    s.writeUInt8(3);
    EXPECT_TRUE(s.hasFailed());
    EXPECT_EQ(s.getCapacity(), 2u);
    EXPECT_EQ(s.getBuffer(), storage);
}

}  // namespace
}  // namespace framework::serializer
