/*
 * Checks the packing that carries 8-bit data in 7-bit bytes: each group of up to seven raw bytes
 * becomes a header with their top bits, followed by their low seven bits. Fixed vectors pin the
 * layout in both directions, and a seeded random round trip covers longer mixed data. pack7Bit
 * replaces its output, while unpack7Bit appends to it.
 */
#include "device/sysex/SevenBitPacking.h"

#include <gtest/gtest.h>

#include <random>

namespace device {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PackingCase {
    const char* name;
    ByteArray raw;
    ByteArray packed;
};

class SevenBitPackingVectors : public ::testing::TestWithParam<PackingCase> {};

TEST_P(SevenBitPackingVectors, PacksAndUnpacksExactly) {
    const auto& param = GetParam();

    ByteArray packed{0x55};  // cleared first
    EXPECT_EQ(pack7Bit(packed, param.raw), param.packed.size());
    EXPECT_EQ(packed, param.packed);

    ByteArray raw;
    EXPECT_EQ(unpack7Bit(raw, param.packed), param.raw.size());
    EXPECT_EQ(raw, param.raw);
}

// The first byte of a group owns header bit 6, the seventh bit 0. In topBitsPerPosition the
// second, fourth, sixth and seventh bytes have their top bit set: 0x20 + 0x08 + 0x02 + 0x01 =
// 0x2B. The eighth byte opens a new group with header 0x40.
INSTANTIATE_TEST_SUITE_P(
    Vectors, SevenBitPackingVectors,
    ::testing::Values(PackingCase{"sevenFF", ByteArray(7, 0xFF), ByteArray(8, 0x7F)},
                      PackingCase{"single80", {0x80}, {0x40, 0x00}},
                      PackingCase{"eightZeros", ByteArray(8, 0x00), ByteArray(10, 0x00)}, PackingCase{"empty", {}, {}},
                      PackingCase{"topBitsPerPosition",
                                  {0x01, 0x82, 0x03, 0x84, 0x05, 0x86, 0x87, 0x88},
                                  {0x2B, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x40, 0x08}},
                      PackingCase{"keepAliveFirstHalf", {0x01, 0x7F, 0xFF, 0xFF}, {0x18, 0x01, 0x7F, 0x7F, 0x7F}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SevenBitPacking, PackedLengthIsRawPlusOneHeaderPerGroup) {
    for (size_t n = 0; n <= 30; ++n) {
        ByteArray packed;
        // (n + 6) / 7 rounds up: 7 bytes need one header, 8 need two, and none need none.
        EXPECT_EQ(pack7Bit(packed, ByteArray(n, 0xAA)), n + (n + 6) / 7) << n;
    }
}

TEST(SevenBitPacking, UnpackEdgeCases) {
    struct Case {
        ByteArray packed;
        ByteArray raw;
    };
    // In the third case the last header is 0x7F but one data byte follows, so bit 6 alone counts
    // and 0x08 becomes 0x88.
    const Case cases[] = {
        {{0x40}, {}},  // a lone header adds nothing
        {{0x40, 0x00}, {0x80}},
        {{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x7F, 0x08}, {1, 2, 3, 4, 5, 6, 7, 0x88}},
        {{0x00, 0x90}, {0x90}},  // data bytes are taken as they stand
    };
    for (const auto& c : cases) {
        ByteArray raw{0xEE};
        // The result counts the bytes added, without the 0xEE already there.
        EXPECT_EQ(unpack7Bit(raw, c.packed), c.raw.size());
        ByteArray expected{0xEE};  // appended, not replaced
        expected.insert(expected.end(), c.raw.begin(), c.raw.end());
        EXPECT_EQ(raw, expected);
    }
}

TEST(SevenBitPacking, RandomRoundTripKeepsEveryByteBelow0x80) {
    // The fixed seed makes a failure repeatable with the same build.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);

    for (int round = 0; round < 500; ++round) {
        ByteArray raw(static_cast<size_t>(length(random)));
        for (auto& b : raw)
            b = static_cast<uint8_t>(byte(random));

        ByteArray packed;
        pack7Bit(packed, raw);
        // A byte of 0x80 or more inside a sysex message would be read as a MIDI status byte and
        // break the frame.
        for (const auto b : packed)
            ASSERT_LT(b, 0x80);

        ByteArray unpacked;
        unpack7Bit(unpacked, packed);
        ASSERT_EQ(unpacked, raw);
    }
}

}  // namespace
}  // namespace device
