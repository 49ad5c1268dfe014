/*
 * Checks the framing of a preset into a header record and numbered blocks, each opened by 1B 00,
 * closed by 1B 01 and carrying a CRC. A 0x1B inside a record is doubled so that it can't be taken
 * for a marker. Construction does all the work: afterwards isValid() tells whether the input
 * fitted, and the bytes are read through getData() and getLength(). Some tests compare literal
 * bytes, while others pass the stream to the support decoder and expect the preset and the two
 * device ids back.
 */
#include "device/beaming/SonoCraftByteStream.h"

#include "support/beaming/BeamingDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace device {
namespace {

using ::testing::ElementsAreArray;

std::vector<uint8_t> streamBytes(const SonoCraftByteStream& stream) {
    return {stream.getData(), stream.getData() + stream.getLength()};
}

std::vector<uint8_t> countingBytes(size_t length) {
    std::vector<uint8_t> bytes(length);
    // The values cycle through 0x20 to 0x6F.
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(0x20 + i % 0x50);
    return bytes;
}

TEST(SonoCraftByteStreamTest, TwoBytePresetLaidOutInFull) {
    // Header record [00 N C C crc crc], then block 1 [01 01 7D 00 00 sys model 02 AA 1B crc crc]
    // with the data byte 0x1B doubled.
    const SonoCraftByteStream stream({0xAA, 0x1B}, 0x00, 0x6C);
    ASSERT_TRUE(stream.isValid());
    EXPECT_THAT(streamBytes(stream),
                ElementsAreArray(std::vector<uint8_t>{0x1B, 0x00, 0x00, 0x01, 0x5E, 0x5F, 0xBC, 0x29, 0x1B,
                                                      0x01, 0x1B, 0x00, 0x01, 0x01, 0x7D, 0x00, 0x00, 0x00,
                                                      0x6C, 0x02, 0xAA, 0x1B, 0x1B, 0xD4, 0x68, 0x1B, 0x01}));
}

TEST(SonoCraftByteStreamTest, CrcByteOf0x1BIsDoubledToo) {
    // With the single data byte 0x42 for device 01 6C the block CRC is 1B 2B.
    const SonoCraftByteStream stream({0x42}, 0x01, 0x6C);
    const auto bytes = streamBytes(stream);
    // The CRC is escaped after it has been computed: 1B 2B goes out as 1B 1B 2B, followed by the
    // end marker 1B 01.
    const std::vector<uint8_t> blockTail{0x42, 0x1B, 0x1B, 0x2B, 0x1B, 0x01};
    // Without this check the iterator arithmetic below could step in front of the first byte of a
    // short stream.
    ASSERT_GE(bytes.size(), blockTail.size());
    EXPECT_TRUE(std::equal(blockTail.begin(), blockTail.end(), bytes.end() - static_cast<long>(blockTail.size())));

    const auto decoded = support::beaming::BeamingDecoder::decodeByteStream(bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.presetBytes, std::vector<uint8_t>{0x42});
}

// The payload length L is the preset length plus 6. It is cut into chunks of 64, and each chunk
// gains 4 bytes in its block. A preset of 59 gives L = 65, hence one block of 64 + 4 = 68 and one
// of 1 + 4 = 5.
struct BlockCase {
    size_t presetLength;
    size_t blockCount;
    size_t lastBlockLength;  // before escaping
};

class SonoCraftByteStreamBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SonoCraftByteStreamBlocks, BlockCountAndLengths) {
    const auto& c = GetParam();
    const auto preset = countingBytes(c.presetLength);  // holds no 0x1B, so lengths are unescaped lengths
    const SonoCraftByteStream stream(preset, 0x00, 0x6C);
    ASSERT_TRUE(stream.isValid());

    const auto decoded = support::beaming::BeamingDecoder::decodeByteStream(streamBytes(stream));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.presetBytes, preset);
    EXPECT_EQ(decoded.systemID, 0x00);
    EXPECT_EQ(decoded.modelID, 0x6C);

    // header record (6 + 4 marker bytes), full blocks of 68, the last block.
    const size_t expected = 10 + (c.blockCount - 1) * (68 + 4) + c.lastBlockLength + 4;
    // For the preset of 59 this is 10 + 1 * 72 + 5 + 4 = 91. The header's own CRC must not contain
    // 0x1B for the sum to hold, since a doubled byte would add one.
    EXPECT_EQ(stream.getLength(), expected);
    // Index 3 works because the marker 1B 00 and the record number 00 come first.
    EXPECT_EQ(stream.getData()[3], c.blockCount);  // N in the header record
}

INSTANTIATE_TEST_SUITE_P(Lengths, SonoCraftByteStreamBlocks,
                         ::testing::Values(BlockCase{1, 1, 11}, BlockCase{58, 1, 68},  // L = 64: one full block
                                           BlockCase{59, 2, 5},  // L = 65: the second block holds one byte
                                           BlockCase{122, 2, 68}, BlockCase{123, 3, 5}));

TEST(SonoCraftByteStreamTest, TheMostBlocksTheCountByteCanName) {
    const auto preset = countingBytes(16314);  // L = 16320: 255 full blocks (block 27 is numbered 0x1B)
    const SonoCraftByteStream stream(preset, 0x00, 0x6C);
    ASSERT_TRUE(stream.isValid());
    EXPECT_EQ(stream.getData()[3], 255);
    const auto decoded = support::beaming::BeamingDecoder::decodeByteStream(streamBytes(stream));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.presetBytes, preset);
}

TEST(SonoCraftByteStreamTest, InputNeedingMoreThan255BlocksIsRefused) {
    // One byte more than the largest accepted preset: 16315 + 6 = 16321 = 255 * 64 + 1. A refused
    // stream is also empty, so a caller that reads its length gets nothing to send.
    const SonoCraftByteStream stream(countingBytes(16315), 0x00, 0x6C);  // L = 16321: 256 blocks
    EXPECT_FALSE(stream.isValid());
    EXPECT_EQ(stream.getLength(), 0u);
}

TEST(SonoCraftByteStreamTest, MarkersAreNeverDoubledAndEveryEscapedByteIsPaired) {
    std::vector<uint8_t> preset(150, 0x1B);  // every data byte needs escaping
    const SonoCraftByteStream stream(preset, 0x1B, 0x1B);
    const auto bytes = streamBytes(stream);

    size_t records = 0;
    // Stopping one short of the end keeps bytes[i + 1] in range.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0x1B) {
            ASSERT_TRUE(bytes[i + 1] == 0x00 || bytes[i + 1] == 0x01 || bytes[i + 1] == 0x1B) << i;
            if (bytes[i + 1] == 0x00)
                ++records;
            // Steps over the second byte of the pair. Otherwise the second half of a doubled 1B
            // would be read as the start of a new pair and throw off the record count.
            ++i;
        }
    EXPECT_EQ(records, 1u + 3u);  // header + ceil(156 / 64)

    const auto decoded = support::beaming::BeamingDecoder::decodeByteStream(bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.presetBytes, preset);
    EXPECT_EQ(decoded.systemID, 0x1B);
    EXPECT_EQ(decoded.modelID, 0x1B);
}

TEST(SonoCraftByteStreamTest, DecoderNoticesACorruptedByte) {
    const SonoCraftByteStream stream(countingBytes(100), 0x00, 0x6C);
    auto bytes = streamBytes(stream);
    // This index lies in the first block's data, where values run from 0x20 to 0x6F. Flipping the
    // low bit stays within that range, so no marker appears or vanishes and the framing itself
    // remains intact.
    bytes[40] ^= 0x01;
    EXPECT_FALSE(support::beaming::BeamingDecoder::decodeByteStream(bytes).ok);
}

}  // namespace
}  // namespace device
