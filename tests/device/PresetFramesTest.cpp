/*
 * Checks how a 0x02 preset frame is either passed on whole or split into 0x28 chunk frames of up
 * to 64 raw bytes, each led by its number, counted from 1, and the total. The helpers build frames
 * from a fixed byte pattern and unpack the chunks again, so contents are compared as raw bytes.
 * The size limit, in contrast, is tested on the length of the packed frame.
 */
#include "device/sysex/PresetFrames.h"

#include "device/sysex/SevenBitPacking.h"
#include "device/sysex/SysexFrame.h"

#include <gtest/gtest.h>

namespace device {
namespace {

ByteArray patternedData(size_t length) {
    ByteArray data(length);
    // As 37 is odd, the values repeat only after 256 bytes, so neighbouring 64-byte chunks differ.
    // Chunks four apart are equal and are told apart by their number alone.
    for (size_t i = 0; i < length; ++i)
        data[i] = static_cast<uint8_t>(i * 37 + 11);
    return data;
}

// A 0x02 frame of exactly `frameLength` bytes. Packed payloads never have a
// length of 8k + 1, so such a frame ends in a lone header, which unpacks to
// nothing.
ByteArray presetFrameOfLength(size_t frameLength) {
    // Unsigned arithmetic: a length below kMinimumFrameLength would wrap to a huge value.
    const size_t packedLength = frameLength - kMinimumFrameLength;
    // For 577 bytes, 569 are packed: 71 full groups give 497 raw bytes, and the one byte left over
    // is a header without data.
    const size_t rawLength = packedLength / 8 * 7 + (packedLength % 8 == 0 ? 0 : packedLength % 8 - 1);
    auto frame = makeSysexFrame(0x0A, 0x02, patternedData(rawLength));
    // The padding goes before the last byte, since 0xF7 has to stay at the end.
    if (frame.size() < frameLength)
        frame.insert(frame.end() - 1, 0x00);
    return frame;
}

ByteArray chunkPayload(const ByteArray& chunk) {
    ByteArray raw;
    unpackFramePayload(raw, chunk);
    return raw;
}

TEST(PresetFrames, SixtyFiveBytesGiveTwoChunks) {
    const auto data = patternedData(65);
    const auto frame = makeSysexFrame(0x0102, 0x02, data);

    std::vector<ByteArray> chunks;
    ASSERT_TRUE(makePresetChunkFrames(frame, chunks));
    ASSERT_EQ(chunks.size(), 2u);

    ByteArray first{1, 2};
    first.insert(first.end(), data.begin(), data.begin() + 64);
    const ByteArray second{2, 2, data[64]};
    EXPECT_EQ(chunkPayload(chunks[0]), first);
    EXPECT_EQ(chunkPayload(chunks[1]), second);

    for (const auto& chunk : chunks) {
        EXPECT_TRUE(std::equal(frame.begin(), frame.begin() + 6, chunk.begin()));
        EXPECT_EQ(chunk[kCommandOffset], 0x28);
        EXPECT_EQ(chunk.back(), kSysexEnd);
    }
}

TEST(PresetFrames, ChunksOnlyAbove576BytesForFlaggedProducts) {
    struct Case {
        size_t frameLength;
        bool flagged;
        size_t expectedFrames;
        uint8_t expectedCommand;
    };
    const Case cases[] = {
        {576, true, 1, 0x02},
        {577, true, 8, 0x28},  // 497 raw bytes -> ceil(497 / 64) chunks
        {578, true, 8, 0x28},
        {577, false, 1, 0x02},
    };
    for (const auto& c : cases) {
        const auto frame = presetFrameOfLength(c.frameLength);
        // Guards the helper itself: a frame one byte off would test the wrong side of the limit.
        ASSERT_EQ(frame.size(), c.frameLength);

        std::vector<ByteArray> frames;
        ASSERT_TRUE(makePresetFrames(frame, c.flagged, frames));
        ASSERT_EQ(frames.size(), c.expectedFrames) << c.frameLength;
        EXPECT_EQ(frames.front()[kCommandOffset], c.expectedCommand);
    }
}

TEST(PresetFrames, ChunksCarryTheDataInOrder) {
    const auto data = patternedData(1000);
    std::vector<ByteArray> frames;
    ASSERT_TRUE(makePresetFrames(makeSysexFrame(0x0A, 0x02, data), true, frames));
    // 1000 / 64 is 15.6, so the sixteenth chunk holds the remaining 40 bytes.
    ASSERT_EQ(frames.size(), 16u);

    ByteArray joined;
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto payload = chunkPayload(frames[i]);
        // Number, count and at least one data byte, which also keeps the reads below within the
        // payload.
        ASSERT_GE(payload.size(), 3u);
        EXPECT_EQ(payload[0], i + 1);
        EXPECT_EQ(payload[1], 16);
        joined.insert(joined.end(), payload.begin() + 2, payload.end());
    }
    EXPECT_EQ(joined, data);
}

TEST(PresetFrames, DataBeyond255ChunksIsRefused) {
    std::vector<ByteArray> frames;
    // 255 is the largest total that fits the single count byte.
    EXPECT_TRUE(makePresetFrames(makeSysexFrame(0x0A, 0x02, patternedData(255 * 64)), true, frames));
    EXPECT_EQ(frames.size(), 255u);

    // The vector still holds the 255 frames from before, so finding it empty shows that a refusal
    // clears the output.
    EXPECT_FALSE(makePresetFrames(makeSysexFrame(0x0A, 0x02, patternedData(255 * 64 + 1)), true, frames));
    EXPECT_TRUE(frames.empty());

    std::vector<ByteArray> chunks;
    EXPECT_FALSE(makePresetChunkFrames({0x00, 0x01}, chunks));
}

}  // namespace
}  // namespace device
