/*
 * Feeds PNG and JPEG pictures, whole, altered and cut short, to the decoder and checks which ones
 * it decodes and which it answers with an invalid image. encode() makes the pictures in memory,
 * and withPngSize() changes the size a PNG declares while its pixel data stays the same, so a test
 * can set the claimed size against the real one. The tests look at the header alone through
 * readHeader() and isAcceptable(), and at the whole path through decode() and decodeFile().
 */
#include "appdatabase/storage/OutsideImageDecoder.h"

#include <gtest/gtest.h>

namespace {

using Decoder = appdatabase::OutsideImageDecoder;

// The picture is one flat colour, so tests built on it compare sizes and not pixels.
juce::MemoryBlock encode(juce::ImageFileFormat&& format, int w, int h) {
    juce::Image image(juce::Image::RGB, w, h, true);
    image.clear(image.getBounds(), juce::Colours::teal);
    juce::MemoryOutputStream out;
    format.writeImageToStream(image, out);
    return out.getMemoryBlock();
}

// CRC-32 of PNG chunks (ISO 3309), bit by bit.
juce::uint32 pngCrc(const juce::uint8* bytes, size_t size) {
    // The register starts as all ones and is inverted at the end, as the PNG checksum requires.
    juce::uint32 crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // Shifts out the lowest bit and folds the polynomial in only when that bit was 1: 0u - 1u
        // is all ones and keeps the constant, 0u - 0u is zero and drops it.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// Rewrites the size a PNG declares and the checksum of its header chunk,
// leaving the rest of the file as it was: the picture library would refuse a
// header whose checksum is wrong before any size is looked at.
juce::MemoryBlock withPngSize(juce::MemoryBlock png, juce::uint32 w, juce::uint32 h) {
    // The block was passed by value, so the caller's picture stays as encoded and can be altered
    // afresh for the next case. It must hold at least 33 bytes, as the last write covers offsets
    // 29 to 32.
    auto* bytes = static_cast<juce::uint8*>(png.getData());
    // Puts the most significant byte first, as PNG stores numbers: 30 becomes 0, 0, 0, 30 by
    // shifts of 24, 16, 8 and 0.
    const auto put = [bytes](size_t at, juce::uint32 value) {
        for (size_t i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<juce::uint8>(value >> (24 - 8 * i));
    };
    // The 8-byte signature, the 4-byte chunk length and the 4-byte type put the width at 16 and
    // the height at 20. Both must be in place before the checksum, which covers them.
    put(16, w);
    put(20, h);
    // The chunk's type and its 13 bytes of data, then their checksum.
    put(29, pngCrc(bytes + 12, 17));
    return png;
}

class OutsideImageDecoderTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

TEST_F(OutsideImageDecoderTest, ReadsTheDeclaredSizeOfEachFormat) {
    // Width and height differ in both pictures, so a reader that swapped them would fail.
    const auto png = encode(juce::PNGImageFormat(), 37, 21);
    const auto jpeg = encode(juce::JPEGImageFormat(), 64, 48);
    const Decoder::Header pngHeader = Decoder::readHeader(png.getData(), png.getSize());
    EXPECT_EQ(pngHeader.format, Decoder::Format::png);
    EXPECT_EQ(pngHeader.width, 37);
    EXPECT_EQ(pngHeader.height, 21);
    const Decoder::Header jpegHeader = Decoder::readHeader(jpeg.getData(), jpeg.getSize());
    EXPECT_EQ(jpegHeader.format, Decoder::Format::jpeg);
    EXPECT_EQ(jpegHeader.width, 64);
    EXPECT_EQ(jpegHeader.height, 48);

    EXPECT_TRUE(Decoder::decode(png.getData(), png.getSize()).isValid());
    EXPECT_EQ(Decoder::decode(jpeg.getData(), jpeg.getSize()).getWidth(), 64);
}

TEST_F(OutsideImageDecoderTest, RefusesHugeOrMismatchedSizesBeforeDecoding) {
    const auto png = encode(juce::PNGImageFormat(), 20, 20);
    // The checksum rewritten with the size is one the picture library takes.
    const auto same = withPngSize(png, 20, 20);
    ASSERT_TRUE(Decoder::decode(same.getData(), same.getSize()).isValid());
    struct Case {
        juce::uint32 w, h;
        // Whether the header alone passes isAcceptable(). Just the 30 by 20 case does: its size is
        // within the caps, and the mismatch shows only against the data, which holds 20 by 20.
        bool withinTheCaps;
        const char* why;
    };
    // 100000 by 100000 is 10,000,000,000 pixels, which would wrap to 1,410,065,408 in 32 unsigned
    // bits, and 0x80000000 is one more than a 32-bit int can hold.
    const Case cases[] = {
        {100000, 100000, false, "far too many pixels"},
        {Decoder::kMaxSide + 1, 10, false, "one side too long"},
        {10, Decoder::kMaxSide + 1, false, "the other side too long"},
        {10000, 10000, false, "over the pixel cap"},
        {0, 20, false, "no width"},
        {0x80000000u, 1, false, "beyond int"},
        {30, 20, true, "frames disagree with the header"},
    };
    for (const auto& c : cases) {
        const auto forged = withPngSize(png, c.w, c.h);
        EXPECT_EQ(Decoder::isAcceptable(Decoder::readHeader(forged.getData(), forged.getSize())), c.withinTheCaps)
            << c.why;
        EXPECT_FALSE(Decoder::decode(forged.getData(), forged.getSize()).isValid()) << c.why;
    }
}

// Whole pictures that decode as they are: one a pixel past a side cap is
// refused, one on it is decoded; and a caller's smaller pixel cap holds too.
TEST_F(OutsideImageDecoderTest, RefusesAWholePictureBeyondTheCaps) {
    const struct {
        int w, h;
        // The cap itself is allowed: 20 by 20 is 400 pixels, which passes at 400 and is refused at
        // 399.
        juce::int64 maxPixels;
        bool decoded;
        const char* what;
    } cases[] = {
        {Decoder::kMaxSide, 1, Decoder::kMaxPixels, true, "as wide as allowed"},
        {Decoder::kMaxSide + 1, 1, Decoder::kMaxPixels, false, "a pixel too wide"},
        {1, Decoder::kMaxSide + 1, Decoder::kMaxPixels, false, "a pixel too high"},
        {20, 20, 400, true, "as many pixels as the caller allows"},
        {20, 20, 399, false, "a pixel more than the caller allows"},
    };
    for (const auto& c : cases) {
        const auto png = encode(juce::PNGImageFormat(), c.w, c.h);
        const auto jpeg = encode(juce::JPEGImageFormat(), c.w, c.h);
        for (const auto* picture : {&png, &jpeg}) {
            const auto image = Decoder::decode(picture->getData(), picture->getSize(), c.maxPixels);
            EXPECT_EQ(image.isValid(), c.decoded) << c.what << (picture == &png ? " (PNG)" : " (JPEG)");
        }
    }
}

TEST_F(OutsideImageDecoderTest, UnknownCutShortAndEmptyInputGiveNothing) {
    const auto png = encode(juce::PNGImageFormat(), 20, 20);
    const auto jpeg = encode(juce::JPEGImageFormat(), 20, 20);
    // Twenty bytes of a PNG end just before the height, so the size is incomplete.
    EXPECT_EQ(Decoder::readHeader(png.getData(), 20).format, Decoder::Format::unknown);
    EXPECT_EQ(Decoder::readHeader(jpeg.getData(), 6).format, Decoder::Format::unknown);
    EXPECT_EQ(Decoder::readHeader("BM\x10\x00", 4).format, Decoder::Format::unknown);
    EXPECT_EQ(Decoder::readHeader("GIF89a\x10\x00\x08\x00", 10).format, Decoder::Format::unknown);
    // A null pointer reads as unknown even though the length claims 100 bytes.
    EXPECT_EQ(Decoder::readHeader(nullptr, 100).format, Decoder::Format::unknown);
    EXPECT_FALSE(Decoder::decode(nullptr, 0).isValid());
    EXPECT_FALSE(Decoder::decode(png.getData(), png.getSize() / 2).isValid());
}

// Damaged files after a sound header: refused or decoded, never a crash.
TEST_F(OutsideImageDecoderTest, DamagedBodiesAreSurvived) {
    for (auto encoded : {encode(juce::PNGImageFormat(), 40, 30), encode(juce::JPEGImageFormat(), 40, 30)}) {
        auto* bytes = static_cast<juce::uint8*>(encoded.getData());
        // Starts at the middle, past the header, and changes one byte in seven; a XOR with a
        // nonzero value cannot leave a byte as it was.
        for (size_t i = encoded.getSize() / 2; i < encoded.getSize(); i += 7)
            bytes[i] ^= 0x5a;
        const juce::Image image = Decoder::decode(encoded.getData(), encoded.getSize());
        // Either outcome passes, but a picture that does come back must have the width its header
        // declares.
        if (image.isValid()) {
            EXPECT_EQ(image.getWidth(), 40);
        }
        const juce::Image cut = Decoder::decode(encoded.getData(), encoded.getSize() * 2 / 3);
        if (cut.isValid()) {
            EXPECT_EQ(cut.getWidth(), 40);
        }
    }
}

TEST_F(OutsideImageDecoderTest, PngPixelsKeepTheirColourAndAlpha) {
    juce::Image image(juce::Image::ARGB, 4, 4, true);
    image.setPixelAt(1, 1, juce::Colour(0x80ff8000));
    image.setPixelAt(2, 2, juce::Colour(0xff2040c0));
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream(image, out);
    const juce::Image decoded = Decoder::decode(out.getData(), out.getDataSize());
    ASSERT_TRUE(decoded.isValid());
    // An opaque pixel loses nothing to premultiplying and must match exactly. The one at (1, 1)
    // holds its green as about 0x80 * 0x80 / 0xff = 0x40, so it comes back only nearly the same.
    EXPECT_EQ(decoded.getPixelAt(2, 2), juce::Colour(0xff2040c0));
    EXPECT_EQ(decoded.getPixelAt(1, 1).getAlpha(), 0x80);
    EXPECT_NEAR(decoded.getPixelAt(1, 1).getGreen(), 0x80, 4);  // premultiplied and back
    EXPECT_EQ(decoded.getPixelAt(0, 0).getAlpha(), 0);
}

TEST_F(OutsideImageDecoderTest, FilesAboveTheByteLimitAreNotRead) {
    const juce::TemporaryFile temporary(".png");
    const auto png = encode(juce::PNGImageFormat(), 12, 9);
    ASSERT_TRUE(temporary.getFile().replaceWithData(png.getData(), png.getSize()));
    EXPECT_EQ(Decoder::decodeFile(temporary.getFile(), 100000).getHeight(), 9);
    EXPECT_FALSE(Decoder::decodeFile(temporary.getFile(), 10).isValid());
    // A default juce::File names no file, and gives an invalid image like any other refusal.
    EXPECT_FALSE(Decoder::decodeFile(juce::File(), 100000).isValid());
}

}  // namespace
