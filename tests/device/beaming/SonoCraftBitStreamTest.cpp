/*
 * Checks how bytes are turned into an array with one 0 or 1 entry per bit. The length depends on
 * the sample rate and the byte count, so a stream is sized at construction and render() must then
 * be given that same number of bytes. The tests compare the static size functions with literal
 * counts, and the rendered bits with a sequence built by hand.
 */
#include "device/beaming/SonoCraftBitStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace device {
namespace {

std::vector<uint8_t> bitsOf(const SonoCraftBitStream& stream) {
    return {stream.getData(), stream.getData() + stream.getLength()};
}

struct BitCountCase {
    int sampleRate;
    size_t syncBits;
};

TEST(SonoCraftBitStreamTest, SyncLengthAndTotalFollowTheSampleRate) {
    const BitCountCase cases[] = {
        {48000, 81},   // q = 20
        {44100, 73},   // q = 18
        {96000, 161},  // q = 40
        {2399, 1},     // q = 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SonoCraftBitStream::getSyncBitCount(c.sampleRate), c.syncBits) << c.sampleRate;
        const int q = c.sampleRate / 2400;
        // 1241 is 1200 lead-in bits, one sync bit, a gap of 10 and a tail of 30; sync adds 4q more
        // and each byte takes 10. At 48000 with 7 bytes that is 1241 + 80 + 70 = 1391.
        EXPECT_EQ(SonoCraftBitStream::getBitCount(c.sampleRate, 7), static_cast<size_t>(1241 + 4 * q + 70))
            << c.sampleRate;
    }
}

TEST(SonoCraftBitStreamTest, LayoutOfLeadInSyncGapFramesAndTail) {
    const std::vector<uint8_t> bytes{0xA5, 0x01};
    SonoCraftBitStream stream(48000, bytes.size());
    ASSERT_TRUE(stream.render(bytes.data(), bytes.size()));
    const auto bits = bitsOf(stream);
    ASSERT_EQ(bits.size(), 1241u + 80u + 20u);

    std::vector<uint8_t> expected(1200, 0);
    for (int i = 0; i < 81; ++i)
        expected.push_back(i % 2 == 0 ? 1 : 0);
    expected.insert(expected.end(), 10, 0);
    for (uint8_t b : {1, 1, 0, 1, 0, 0, 1, 0, 1, 0})  // 0xA5, bits 7 to 0, between start 1 and stop 0
        expected.push_back(b);
    for (uint8_t b : {1, 0, 0, 0, 0, 0, 0, 0, 1, 0})  // 0x01
        expected.push_back(b);
    expected.insert(expected.end(), 30, 0);
    EXPECT_EQ(bits, expected);
}

TEST(SonoCraftBitStreamTest, RenderReportsAByteCountOtherThanTheSizedOne) {
    const std::vector<uint8_t> bytes(5, 0xFF);

    SonoCraftBitStream fewer(48000, 5);
    EXPECT_FALSE(fewer.render(bytes.data(), 4));

    SonoCraftBitStream more(48000, 4);  // must stop at its buffer's end
    EXPECT_FALSE(more.render(bytes.data(), 5));
    EXPECT_EQ(more.getLength(), SonoCraftBitStream::getBitCount(48000, 4));
}

}  // namespace
}  // namespace device
